#include "platform/CloseSignals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {
volatile std::sig_atomic_t closeSignal = 0;

extern "C" void NoteCloseSignal(int) {
    closeSignal = 1;
}
} // namespace

void InstallCloseSignals() {
    struct sigaction action {};
    action.sa_handler = NoteCloseSignal;
    sigemptyset(&action.sa_mask);
    // The first signal is a close request; the handler then reverts to the default action.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT}) {
        // A signal the program was started with ignored (a background job's Ctrl+C) stays ignored.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

bool TakeCloseSignal() {
    if (closeSignal == 0) return false;
    closeSignal = 0;
    return true;
}

} // namespace platform
