#pragma once

#include "harness/StateDump.h"

#include <string>

// The audio part of the harness state: switches, volumes, music and speech state, the pool.
void AddAudioState(StateDump::Entries& entries);

// The sounds started since the last call, one per line: "<channel> <sound> <volume> <pan> <rate>", where
// channel is music, speech, escape, special, pool<index> or ch<number>.
std::string TakeSoundsStarted();
