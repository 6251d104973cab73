#pragma once

// Clicks of the script harness's game commands, made as the player makes them: the button goes down in one
// frame and up in the next.
struct ScriptClicker {
    bool upPending = false;
    int x = 0, y = 0;

    // The left button goes down at (px, py).
    void Down(int px, int py);
    // Lets a button that went down go up again; true when there was one (the command waits a frame).
    bool ReleaseIfDown();
};

// Answers the newest open dialog that has come in with its first button. True while a dialog
// is open: the command waits until it has gone.
bool AnswerOpenDialog(ScriptClicker& clicker);
