#pragma once

#include "app/StateDump.h"

// The level select map in the script harness.
//
// State values under "stage.": the map's scroll position (ScrollX, ScrollY), the marker under the pointer
// and the chosen one (MOIndex, ClickedIndex: stage - 1, -1 for none), zoom (1 while a zoom runs) and,
// while the map is loaded, every stage's marker by stage number N from 1 to 10: marker.N.x, marker.N.y
// (its centre on the screen) and marker.N.state ("locked", "open", "passed" or "current").
void AddLevelSelectState(StateDump::Entries& entries);

// The harness command `stage N`: chooses stage N on the map as a player does (the pointer held at an edge
// scrolls the map until the marker shows, then a click on the marker).
void AddLevelSelectCommands();
void RemoveLevelSelectCommands();
