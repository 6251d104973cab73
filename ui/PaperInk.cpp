/*
 * Turns the paper colours declared beside them into drawing state. PaperInk makes a new TColor on
 * each call, the Apply functions set the display's drawing colour, and InkDialogCaption passes the
 * ink to the dialog's caption.
 */
#include "ui/PaperInk.h"

#include "gfx/TColor.h"
#include "platform/Platform.h"
#include "ui/TDialog.h"

std::shared_ptr<TColor> PaperInk(float alpha) {
    return TColor::Create(kPaperInkR, kPaperInkG, kPaperInkB, alpha);
}

void ApplyPaperInk(platform::Display& display) {
    display.SetColor(kPaperInkR, kPaperInkG, kPaperInkB);
}

void ApplyPaperRed(platform::Display& display) {
    display.SetColor(kPaperRedR, kPaperRedG, kPaperRedB);
}

void InkDialogCaption(TDialog& dialog, const std::shared_ptr<platform::ImageFont>& imageFont,
                      const std::shared_ptr<TBitmapFont>& bitmapFont) {
    dialog.SetupCaption(imageFont, PaperInk(), nullptr, bitmapFont);
}
