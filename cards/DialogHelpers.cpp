/*
 * Positions a dialog's caption and menu once the dialog's size is known. Each helper returns at
 * once when the dialog lacks that part.
 */
#include "cards/DialogHelpers.h"

#include "ui/TDialog.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

void WrapDialogCaption(TDialog& dialog, int width) {
    if (!dialog.Caption) return;
    // CalcSize runs first so that W reflects the caption's current text.
    dialog.Caption->CalcSize();
    // A caption of several lines is laid out line by line even when it is narrow.
    if (dialog.Caption->W <= width && dialog.Caption->Text.find('\n') == std::string::npos) return;
    dialog.Caption->WordWrap = width;
    dialog.Caption->PreCalcWordWrap();
    // CalcAll lays the dialog out again with the wrapped caption's new size.
    dialog.CalcAll();
}

void PlaceDialogMenu(TDialog& dialog, int gap) {
    if (!dialog.Menu) return;
    // The frame is recalculated before x, y, w and h are read. Example: x 200, w 400 and a menu
    // 100 wide give MenuOX 350.
    dialog.CalcAll();
    dialog.Menu->CalcWidth();
    dialog.Menu->CalcHeight();
    dialog.MenuOX = dialog.x + (dialog.w - dialog.Menu->w) / 2;
    dialog.MenuOY = dialog.y + dialog.h - dialog.Menu->h - gap;
    dialog.MenuPosition();
}

void CentreCaptionBetween(TDialog& dialog, float top, float bottom) {
    if (!dialog.Caption) return;
    float height = dialog.Caption->CalcHeight();
    dialog.CaptionOX = dialog.x + dialog.w / 2;
    // Example: top 100, bottom 300 and a caption 60 high give CaptionOY 170.
    dialog.CaptionOY = static_cast<int>(top + (bottom - top - height) / 2);
    dialog.SetLabelsXY();
}
