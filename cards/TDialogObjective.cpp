/*
 * Builds and draws the objective dialog the same way as the reward dialog. It uses the fixed
 * heading "STAGE OBJECTIVE" and draws its lines at y 245, only when the base draw reports that the
 * dialog was drawn.
 */
#include "cards/TDialogObjective.h"

#include "cards/StageDialogs.h"

std::shared_ptr<TDialogObjective> TDialogObjective::Create(const std::string& caption,
                                                           const std::string& text,
                                                           const std::shared_ptr<TGameImage>& background,
                                                           int width, int px, int py, int withMenu) {
    auto d = std::make_shared<TDialogObjective>();
    d->Init(caption, background, width, 0, px, py);
    d->text = text;
    if (withMenu) d->MenuCreate(d->ButtonGap);
    return d;
}

int TDialogObjective::Draw() {
    if (!TDialog::Draw()) return 0;
    DrawStageDialogLines(*this, "STAGE OBJECTIVE", text, 245);
    return 1;
}
