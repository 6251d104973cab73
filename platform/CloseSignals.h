#pragma once

namespace platform {

// SIGTERM (a desktop logging out, a service manager) and SIGINT (Ctrl+C in a terminal) ask the game to
// close, exactly as the window's close button does: the handler only notes the signal, and the input
// hands it to the main loop as a close request, which ends the game through its normal exit path.
// A second signal of the same kind, arriving while the first has not ended the game, ends it at once
// (the system's default action), so a game that hangs can still be stopped. A signal that the program was
// started with ignored stays ignored.
void InstallCloseSignals();
// True when a close signal arrived since the last call.
bool TakeCloseSignal();

} // namespace platform
