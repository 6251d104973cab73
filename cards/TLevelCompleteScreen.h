#pragma once

#include "app/TScreen.h"

#include <memory>
#include <string>

class TDialogBonus;
class TSlideLineList;

// The screen after every round: six rows slide in with the round's result (cash, bonus, cash with the
// bonus, total cash, time, stage cash) under the stage objective. "continue" judges the stage: its
// objective met on the newest open stage gives the reward dialogs; the tenth round completes the stage
// (the level select follows) or fails it (round 1 again). "menu" judges it too and leaves for the title
// screen. The round is settled into the player record and saved whenever the screen is left, the exit
// included; until then the profile file holds the record as it was before the round.
//
// The player record is GameScreen->Player; the round's card game hands over with firstShow set.
class TLevelCompleteScreen : public TScreen {
public:
    std::shared_ptr<TSlideLineList> SlideLines;
    int GameFinished = 0;
    int gap = 55;
    int lines = 3;
    int h = 0;
    int StartY = 0;
    int w = 0;
    int col1 = 0, col2 = 0;
    int colgap = 238;
    float ScrollY = 0, ScrollSpeed = 1, Scale = 1, ScaleCounter = 0, ScaleSpeed = 0;
    int firstShow = 0;
    int nextlevel = 0;
    std::shared_ptr<TDialogBonus> BonusDialog, stageCompleteDialog, itemDialog;
    int showBonus = 0;
    int stageComplete = 0;
    // The stage objective stands met (the stage passed before, or met with this round): marked beside it.
    int objectiveMet = 0;
    int roundScore = 0;
    float bonus = 0;
    // The round's cash with its bonus: booked into the stage cash, shown and settled as it is.
    int roundCash = 0;
    int totalscore = 0;
    int stageScore = 0;
    int continueOK = 0;
    int checkStageObjectives = 0;
    int timetaken = 0;
    int level = 0, round = 0;

    // Where play goes from here, wired at start-up: the stage map after a stage's tenth round, the title
    // screen ("menu"), the closing scene after the last stage. Each may be missing; see the destinations.
    std::shared_ptr<TScreen> LevelSelect, TitleScreen, FinaleScreen;

    static constexpr int kRows = 6;
    static constexpr int kRoundsPerStage = 10;

    void Load() override;
    void Start() override;
    int Logic() override;
    void Draw() override;
    void Kill() override;
    // The program ending on this screen saves the settlement of the round that waits for it.
    int SaveProfileOnExit() override;

    virtual void SetSlideLines();
    // The cash objective against the stage cash.
    virtual void checkObjectives();
    // The stage decision, once per round: rewards, a completed or failed stage, where play goes next.
    virtual void checkStageComplete();
    // The round that has just ended moves the stage on by one round.
    virtual void checkLevelComplete();
    virtual void DrawObjective();

    // Books the round that has just ended (firstShow): its cash, bonus and time, the stage cash, the
    // next round. Start does it; a close request during the hand-over does it without the screen.
    void BookRound();
    // Settles the booked round into the player record and saves the profile (deciding the stage first
    // when nobody did); once per round. The screen's way out and the program's exit call it.
    void Settle();
    // 1 while a booked round waits for its settlement.
    int SettlementPending() const { return pending_ ? 1 : 0; }
    // The screen that follows: the map, else (until it exists) the next round.
    std::shared_ptr<TScreen> StageMapDestination() const;

private:
    // The reward dialogs in the order they are answered.
    std::shared_ptr<TDialogBonus>* Dialogs(int i);
    void KillDialogs();
    // Starts the fade to destination_ (once).
    void Leave();
    void DrawRows();
    // The text of a result row's label and value (0 to 5).
    std::string RowLabel(int row) const;
    std::string RowValue(int row) const;
    bool pending_ = false;
    bool decided_ = false;
    // Dialogs are opened by the stage decision (not when the exit decides it).
    bool announce_ = true;
    bool leaving_ = false;
    std::shared_ptr<TScreen> destination_;
};

// The level complete screen.
extern std::shared_ptr<TLevelCompleteScreen> LevelCompleteScreen;
