// Stand-in until the card game screen exists.
#include "minigames/MiniGameHost.h"

#include "ui/TDialogOK.h"

namespace {
// Holds the dialog from the last HostOpenHint until HostCloseHint or the next open.
std::shared_ptr<TDialog> hint;
}

// The values the Host functions below return. They have external linkage, so other files can set
// them.
int HostStubReloadMs = 250;
bool HostStubItems[8] = {};
bool HostStubHints = true;

int HostReloadMs() {
    return HostStubReloadMs;
}
bool HostOwnsItem(int index) {
    // The index must lie within the array's 8 entries.
    return HostStubItems[index];
}
bool HostHintsOn() {
    return HostStubHints;
}
void HostOpenHint(const std::string& text) {
    auto d = TDialogOK::Create(text, nullptr, 350, 0, 0);
    d->Start();
    hint = d;
}
std::shared_ptr<TDialog> HostHint() {
    return hint;
}
void HostCloseHint() {
    hint.reset();
}
// Has no effect here.
void HostQuit() {}
