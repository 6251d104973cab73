/*
 * Turns a find-the-bandit square from its cover to its face. Create gives a covered square whose
 * face number comes from the last digit of its image's name. After StartTurn, each Turn call
 * shrinks ScaleX to 0 while the cover shows, clears hide, then grows ScaleX back to 1 and reports
 * the finish once. Manage picks the drawn picture from hide every tick, so Turn only has to flip
 * that flag.
 */
#include "minigames/TBandit.h"

#include "app/Globals.h"
#include "audio/TSoundBank.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"

#include <cctype>
#include <string>

namespace {
// The number at the end of a face's bank name ("BANDIT4" is face 4); 0 when there is none.
int FaceNumber(const std::shared_ptr<TGameImage>& image) {
    if (!image || image->name.empty() || !std::isdigit(static_cast<unsigned char>(image->name.back())))
        return 0;
    // Only the last character is read, so "BANDIT12" gives face 2.
    return image->name.back() - '0';
}
} // namespace

std::shared_ptr<TBandit> TBandit::Create(const std::shared_ptr<TGameImage>& faceImage, float x, float y) {
    auto b = std::make_shared<TBandit>();
    b->faceImage = faceImage;
    b->face = FaceNumber(faceImage);
    b->hiddenImage = ImageBank->Find("hidden");
    b->SoundExplode = SoundBank->Find("coins");
    // A new square shows its cover until a turn swaps in the face.
    b->SetImage(b->hiddenImage);
    b->x = x;
    b->y = y;
    return b;
}

void TBandit::Manage() {
    ManageScale();
    ManageGlow();
    image = hide ? hiddenImage : faceImage;
}

bool TBandit::StartTurn() {
    if (showFace != Covered) return false;
    showFace = Turning;
    return true;
}

bool TBandit::Turn() {
    if (showFace != Turning) return false;
    if (hide) {
        // With LogicDelta 1, ScaleX drops from 1 by 0.02 a tick and passes below 0 after about 50
        // ticks.
        ScaleX -= kTurnSpeed * LogicDelta;
        if (ScaleX < 0) {
            hide = 0;
            // Clamping to 0 makes the face open out from zero width, not from a negative scale.
            ScaleX = 0;
        }
        return false;
    }
    ScaleX += kTurnSpeed * LogicDelta;
    // Returns true only in the tick that reaches 1, because showFace then becomes Turned and later
    // calls return false at once.
    if (ScaleX < 1) return false;
    ScaleX = 1;
    showFace = Turned;
    return true;
}
