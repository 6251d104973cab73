#pragma once

#include "harness/StateDump.h"

// The store and the inventory strip in the script harness.
//
// State values: for each catalogue entry N from 0 to 8 (the bullet card last) store.item.N.name, .cost,
// .locked, .bought, .x, .y while the store is on show; the open buy dialog as store.dialog.item (the
// item's name), store.dialog.buyEnabled (1 or 0) and store.dialog.message (the red line, "" when none);
// during a round the inventory as player.item.N.name, .bought, .used, .x, .y.
//
// Command, added while the game's objects exist:
//   knife   clicks the knife of the inventory strip during a round (the knife must be bought) once the
//           table waits for a move, and waits until the card it sent back has landed.
void AddStoreState(StateDump::Entries& entries);
void AddStoreCommands();
void RemoveStoreCommands();
