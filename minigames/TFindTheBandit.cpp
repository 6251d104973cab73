/*
 * Runs find the bandit directly on TMiniGame, with no gun. StartRun shuffles six faces onto the
 * squares and draws a wanted face. Each tick Play reads the mouse and the arrow keys, glows the
 * square under the pointer or the one the keys have chosen, and starts turning a covered square
 * when it is picked. It then blocks further picks until Revealed runs for that square. A match
 * ends the run with the prize; otherwise the run ends once three squares are turned and no chance
 * is left. The HUD shows the rounds left and the wanted face on a scaled poster.
 */
#include "minigames/TFindTheBandit.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/CardGameRules.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "minigames/MiniGameSupport.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TKeyFocus.h"
#include "ui/TMousePointer.h"

#include <array>
#include <cmath>

namespace {
// The chances left, in a row under the window.
constexpr float kRoundX = 800 / 2.0f - 54;
// The wanted poster, at three quarters of its size in the top right corner.
constexpr float kPosterScale = 0.75f;
// A pickable square under the pointer pulses up to this glow, at this many sine degrees per tick.
constexpr float kPickGlow = 0.35f, kPickGlowSpeed = 2.0f;
constexpr int kPickGlowMode = 3;

// Face 3 gives "bandit3".
std::string FaceName(int face) {
    return "bandit" + std::to_string(face);
}
} // namespace

TMiniGameLook TFindTheBandit::Look() const {
    // No menu button: a pick is a click on a square.
    return {.header = "findTheBandit/title",
            .headerDrop = 90,
            .background = "findTheBandit/bg.jpg",
            .button = ""};
}

void TFindTheBandit::LoadGame() {
    badLuckSprite_ = TSprite::CreateFromFile("findTheBandit/badLuckText", 0, 0, 1, -1);
    welldoneSprite = TSprite::CreateFromFile("findTheBandit/welldoneText", 0, 0, 1, -1);
    // Bad luck is the default outro; Revealed swaps in the well done picture on a match, and
    // StartRun sets bad luck again.
    FinishSprite = badLuckSprite_;
    gunShotSound = SoundBank->Find("Gunshot");
    emptySound = SoundBank->Find("emptychamber");
    coinsSound = SoundBank->Find("coins");
    cockHammer = SoundBank->Find("cockHammer");
    // The default end sound; a win replaces it with the coins sound.
    SoundLevelEnd = SoundBank->Find("boo");
    wantedimage = ImageBank->Find("wanted");
    bullet = ImageBank->Find("bullet2");
}

void TFindTheBandit::KillGame() {
    badLuckSprite_.reset();
    welldoneSprite.reset();
    gunShotSound.reset();
    emptySound.reset();
    coinsSound.reset();
    cockHammer.reset();
    wantedimage.reset();
    bullet.reset();
    banditToFind.reset();
}

void TFindTheBandit::ClearTargets() {
    banditList->Kill();
}

void TFindTheBandit::StartRun() {
    bullets = kChances;
    FinishSprite = badLuckSprite_;
    SoundLevelEnd = SoundBank->Find("boo");
    creatBandits();
    // Picks are open, and with keySquare at -1 the first key of the run only shows the highlight.
    canClick = 1;
    keySquare = -1;
}

std::string TFindTheBandit::HintText() const {
    return "You have " + std::to_string(bullets) + " chances to find the bandit!" +
           " Click on the squares with the question marks to try to find the wanted bandit!";
}

int TFindTheBandit::linearSearch(const int* array, int value, int count) {
    for (int i = 0; i < count; i++)
        if (array[i] == value) return i;
    return -1;
}

void TFindTheBandit::creatBandits() {
    std::array<int, kFaces> order{};
    // Draws 1 to 6 again until the face is not already among order[0..place), so the six places
    // get each face once; at the last place each draw has a 1 in 6 chance.
    for (int place = 0; place < kFaces; place++) {
        int face = 0;
        do {
            face = RandomInt(1, kFaces);
        } while (linearSearch(order.data(), face, place) != -1);
        order[place] = face;
    }
    // The list is cleared first so that a second call does not stack a second set of squares.
    banditList->Kill();
    for (int place = 0; place < kFaces; place++) {
        // Place 4 is column 4 % 3 = 1 on the bottom row: x = 242 + 156 = 398, y = 374.
        float x = kFirstColumnX + kColumnGap * static_cast<float>(place % 3);
        float y = place < 3 ? kTopRowY : kBottomRowY;
        banditList->AddNew(x, y, ImageBank->Find(FaceName(order[place])));
    }
    // Drawn on its own from 1 to 6; since all six faces are laid out, the wanted face is always
    // among the squares.
    banditToFind = TBandit::Create(ImageBank->Find(FaceName(RandomInt(1, kFaces))), 0, 0);
    // The poster copy is unhidden and given its face picture, so it shows the face.
    banditToFind->hide = 0;
    banditToFind->SetImage(banditToFind->faceImage);
}

void TFindTheBandit::SetPickGlow(TBandit& square, bool on) {
    if (!on) {
        square.GlowMode = 0;
        square.Glow = 0;
    } else if (square.GlowMode != kPickGlowMode) {
        square.SetGlow(kPickGlowMode, 0, kPickGlowSpeed, 0, kPickGlow);
    }
}

void TFindTheBandit::Revealed(TBandit& square) {
    canClick = 1;
    // A miss opens picking again; a match is judged by comparing face pictures.
    if (!banditToFind || square.faceImage != banditToFind->faceImage) return;
    FinishSprite = welldoneSprite;
    SoundLevelEnd = coinsSound;
    score = kPrize;
    // The prize is $500, shown as a cash picture at the square that matched.
    AddPrize(square.x, square.y, CardGameRules::CashPicture(score));
    EndMiniGame();
    // Cleared after the end so that no further square can be picked.
    canClick = 0;
}

void TFindTheBandit::ReadKeys(bool& pick) {
    pick = false;
    const bool left = KeyHit(kKeyLeft) != 0, right = KeyHit(kKeyRight) != 0;
    const bool up = KeyHit(kKeyUp) != 0, down = KeyHit(kKeyDown) != 0;
    const bool enter = KeyHit(kKeyEnter) != 0;
    // Without a key the choice and highlight stay as they are.
    if (!(left || right || up || down || enter)) return;
    const bool wasShown = TKeyFocus::Shown() && keySquare >= 0;
    TKeyFocus::Show();
    // The first key after the highlight was hidden only shows it; even Enter then neither moves
    // nor picks.
    if (!wasShown) {
        // The first key shows the choice: where it was, or on the first square.
        if (keySquare < 0) keySquare = 0;
        return;
    }
    // Three squares to a row: Left and Right go along the rows (on into the other row), Up and Down
    // between the rows.
    if (left) keySquare = (keySquare + kFaces - 1) % kFaces;
    if (right) keySquare = (keySquare + 1) % kFaces;
    if (up || down) keySquare = (keySquare + kFaces / 2) % kFaces;
    // Enter picks in the same tick as any arrow move, so it turns the square the move lands on.
    pick = enter;
}

int TFindTheBandit::KeySquareShown() const {
    return keySquare >= 0 && TKeyFocus::Shown() ? keySquare : -1;
}

void TFindTheBandit::Play() {
    float mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
    bool click = Game->Mouse->GetMh(1) != 0;
    bool pick = false;
    ReadKeys(pick);
    const int chosen = KeySquareShown();
    int turned = 0, index = 0;
    banditList->ForEach([&](const std::shared_ptr<TBandit>& square) {
        // index advances only while canClick is set; once a pick clears it, no later square can be
        // keyed, so the missed counting does not matter.
        const bool keyed = canClick && index++ == chosen;
        bool over = canClick && square->Contains(mx, my);
        SetPickGlow(*square, over || keyed);
        // Only a covered square can be picked, and clearing canClick stops a second pick until
        // Revealed opens picking again.
        if (((over && click) || (keyed && pick)) && square->showFace == TBandit::Covered) {
            canClick = 0;
            bullets--;
            PlayOnPool(gunShotSound);
            square->StartTurn();
        }
        // Revealed runs in the tick in which Turn reports true.
        if (square->Turn()) Revealed(*square);
        if (square->showFace == TBandit::Turned) turned++;
    });
    // A miss ends the run once three squares have turned and no chance is left; score is still 0,
    // since a win has already ended the run.
    if (turned >= kChances && bullets <= 0 && score == 0) EndMiniGame();
}

void TFindTheBandit::Animate() {
    // The squares update before the base animation runs.
    banditList->Manage();
    TMiniGame::Animate();
}

void TFindTheBandit::DrawTargets(float alpha) {
    banditList->Draw(alpha);
}

void TFindTheBandit::DrawBullets(float alpha) {
    DrawRoundRow(bullet, bullets, kRoundX, alpha);
}

void TFindTheBandit::DrawHud(float alpha) {
    DrawBullets(alpha);
    if (wantedimage && wantedimage->image && banditToFind) {
        // The scaled half-sizes put the poster's centre so that its right and top edges meet the
        // screen's.
        float px = ScreenWidth - kPosterScale * wantedimage->w2, py = kPosterScale * wantedimage->h2;
        auto& d = platform::Services().display();
        d.SetScale(kPosterScale, kPosterScale);
        d.SetAlpha(alpha);
        wantedimage->image->Draw(d, px, py, 0);
        // The scale is restored before the face, which carries its own scale.
        d.SetScale(1, 1);
        // The wanted face is set on the poster's centre, at its scale and alpha, on every draw.
        banditToFind->x = px;
        banditToFind->y = py;
        banditToFind->ScaleX = banditToFind->ScaleY = kPosterScale;
        banditToFind->Alpha = alpha;
        banditToFind->Draw();
        d.SetAlpha(1.0f);
    }
    // The intro and outro are drawn last, over the rest of the HUD.
    drawIntroOutro(alpha);
}
