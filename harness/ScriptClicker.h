#pragma once

// Clicks and key presses of the script harness's game commands, made as the player makes them: the button
// goes down in one frame and up in the next; a key goes down and up in one frame.
struct ScriptClicker {
    bool upPending = false;
    bool keyPending = false;
    bool keys = false; // the command plays from the keyboard: dialogs are answered with Enter
    int x = 0, y = 0;

    // The left button goes down at (px, py).
    void Down(int px, int py);
    // A key pressed and released (a key code of platform/KeyCodes.h).
    void Press(int code);
    // Lets a button that went down go up again; true when there was one, or when a key was pressed (the
    // command waits a frame for the game to take it).
    bool ReleaseIfDown();
};

// Answers the newest open dialog that has come in with its first button (or, for a command that plays from
// the keyboard, with Enter). True while a dialog is open: the command waits until it has gone.
bool AnswerOpenDialog(ScriptClicker& clicker);
