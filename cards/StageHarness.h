#pragma once

#include "app/StateDump.h"

// The stages in the script harness, under "stage.": the objective of the stage being played
// (objectiveCash, objectivePerfect, objectiveTriggerHappy, and objective, the text the player reads),
// StageStartScore (the stage cash so far), the level complete screen's values (roundScore, bonus,
// totalscore, stageScore, stageComplete, continueOK, timetaken, level, round, GameFinished, nextlevel)
// and the open stage dialogs in the order they are answered: dialogs (how many), dialog.N.title,
// dialog.N.text and the centre of its "OK" button, dialog.N.ok.x and dialog.N.ok.y.
void AddStageState(StateDump::Entries& entries);
