/*
 * Sends scripted mouse and key input and remembers what still needs a follow-up frame. Down
 * presses the button and marks an up as pending, and Press sends a key and marks one frame to
 * wait. ReleaseIfDown, called on the next frame, finishes either one. AnswerOpenDialog uses these
 * to dismiss dialogs.
 */
#include "harness/ScriptClicker.h"

#include "harness/ProbeHelpers.h"
#include "harness/ScriptRunner.h"
#include "platform/KeyCodes.h"
#include "ui/TButton.h"
#include "ui/TDialog.h"
#include "ui/TMenu.h"

void ScriptClicker::Down(int px, int py) {
    x = px;
    y = py;
    ScriptMouseDown(x, y);
    upPending = true;
}

void ScriptClicker::Press(int code) {
    ScriptKeyPress(code);
    keyPending = true;
}

bool ScriptClicker::ReleaseIfDown() {
    if (keyPending) {
        keyPending = false;
        return true;
    }
    if (!upPending) return false;
    ScriptMouseUp(x, y);
    upPending = false;
    return true;
}

bool AnswerOpenDialog(ScriptClicker& clicker) {
    auto dialogs = TDialog::OpenDialogs();
    if (dialogs.empty()) return false;
    // Of dialogs opened together (a stage's rewards) the newest that has come in is answered; the others
    // wait their turn.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        TDialog* d = *it;
        // Dialogs skipped here still count as open, so the function returns true and the command
        // keeps waiting.
        if (!d->Active || d->Transitioning || !d->Menu) continue;
        if (clicker.keys) {
            clicker.Press(platform::vk::Enter);
        } else if (auto button = d->Menu->First()) {
            const auto [x, y] = ButtonCentre(*button);
            clicker.Down(x, y);
        }
        break;
    }
    return true;
}
