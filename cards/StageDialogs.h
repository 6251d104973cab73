#pragma once

#include <memory>
#include <string>

class TDialog;
class TDialogBonus;
class TDialogObjective;
class TMenu;

// The stage dialogs of the card game: the objective of a stage and the rewards of completing it, and the
// texts they share with the level complete screen.

// The objective as the player reads it: "Earn $4000 or more!", "Obtain a Perfect!" or "Trigger Happy run
// of 8 or more!" ("" when none is set).
std::string ObjectiveText(int cash, int perfect, int triggerHappy);

// The objective dialog of the current stage (GameScreen's objective), started; "Stage already completed"
// when the stage is not the newest open one.
std::shared_ptr<TDialogObjective> ShowObjectiveDialog();
// A reward dialog, started; with coins 1 it plays "coins" as it opens.
std::shared_ptr<TDialogBonus> ShowBonusDialog(const std::string& title, const std::string& text, int coins);

// What completing a stage gave the player (TPlayer::CompleteStage) as its dialogs: "Stage Complete!",
// then "Well Done" for an unlocked shop item and "Stage Complete Bonus" for the gloves. They are answered
// in the order stage complete, bonus, item.
struct TStageRewardDialogs {
    std::shared_ptr<TDialogBonus> stageComplete, item, bonus;
};
TStageRewardDialogs ShowStageRewardDialogs(bool itemUnlocked, bool glovesBonus);

// The "OK" menu of the stage dialogs.
std::shared_ptr<TMenu> StageDialogMenu();
// The two lines of a stage dialog in the "pointedly" font at the dialog's alpha and slide offset: the
// heading at scale 1.3 centred at (400, y), the text at scale 1.1 centred 30 pixels lower.
void DrawStageDialogLines(const TDialog& dialog, const std::string& heading, const std::string& text,
                          float y);
