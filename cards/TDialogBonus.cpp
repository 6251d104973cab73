/*
 * Builds and draws the reward dialog. Create initialises the base dialog, looks up the "coins"
 * sound, stores the texts and adds the menu on request. Draw draws the stage lines at y 246 only
 * when the base draw reports that it drew. Kill releases the sound along with the base dialog.
 */
#include "cards/TDialogBonus.h"

#include "audio/TSoundBank.h"
#include "cards/StageDialogs.h"

std::shared_ptr<TDialogBonus> TDialogBonus::Create(const std::string& caption, const std::string& title,
                                                   const std::string& text,
                                                   const std::shared_ptr<TGameImage>& background, int width,
                                                   int px, int py, int withMenu) {
    auto d = std::make_shared<TDialogBonus>();
    d->Init(caption, background, width, 0, px, py);
    // Without a sound bank the sound stays null.
    d->coinsSound = SoundBank ? SoundBank->Find("coins") : nullptr;
    d->title = title;
    d->text = text;
    if (withMenu) d->MenuCreate(d->ButtonGap);
    return d;
}

int TDialogBonus::Draw() {
    if (!TDialog::Draw()) return 0;
    DrawStageDialogLines(*this, title, text, 246);
    return 1;
}

void TDialogBonus::Kill() {
    TDialog::Kill();
    coinsSound.reset();
}
