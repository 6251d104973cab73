#pragma once

#include <memory>
#include <string>

class TDialog;

// What a mini-game reads from and asks of the card game it runs over.

// Milliseconds per round while a gun reloads.
int HostReloadMs();
// Whether the player owns the shop item (0 knife ... 7 boots).
bool HostOwnsItem(int index);
// Whether hints are on.
bool HostHintsOn();
// Opens the card game's hint dialog with the text; it becomes the open hint.
void HostOpenHint(const std::string& text);
// The open hint dialog, or nullptr.
std::shared_ptr<TDialog> HostHint();
// Forgets the open hint dialog.
void HostCloseHint();
// Gives up the round (the run's QuitFlag).
void HostQuit();
