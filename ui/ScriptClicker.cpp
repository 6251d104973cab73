/*
 * Lets a script press the mouse at one point and release it later. Down sends the press and
 * remembers it, and ReleaseIfDown sends the matching release once. AnswerOpenDialog presses the
 * centre of the topmost open dialog's first button.
 */
#include "ui/ScriptClicker.h"

#include "app/ScriptRunner.h"
#include "ui/TButton.h"
#include "ui/TDialog.h"
#include "ui/TMenu.h"

void ScriptClicker::Down(int px, int py) {
    x = px;
    y = py;
    ScriptMouseDown(x, y);
    upPending = true;
}

bool ScriptClicker::ReleaseIfDown() {
    if (!upPending) return false;
    ScriptMouseUp(x, y);
    upPending = false;
    return true;
}

bool AnswerOpenDialog(ScriptClicker& clicker) {
    auto dialogs = TDialog::OpenDialogs();
    if (dialogs.empty()) return false;
    TDialog* d = dialogs.back();
    if (d->Active && !d->Transitioning && d->Menu) {
        if (auto button = d->Menu->First())
            clicker.Down(static_cast<int>(button->x + button->w / 2),
                         static_cast<int>(button->y + button->h / 2));
    }
    // True whenever any dialog is open, even one that is inactive, transitioning or menuless and
    // got no press.
    return true;
}
