#pragma once

#include "app/TScreen.h"
#include "cards/CardGameRules.h"
#include "cards/TRoundRules.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAnimation;
class TBullet;
class TCard;
class TCardList;
class TColor;
class TDialog;
class TDialogBonus;
class TDialogObjective;
class TDialogOK;
class TGameChannel;
class TGameImage;
class TGameSound;
class TKeptRound;
class THand;
class TOverlayGame;
class TParticleList;
class TPile;
class TPlayer;
class TRoundKeys;
class TSprite;

// The card game screen: one round of the solitaire. Seven columns of five cards, the stock and the pile;
// the player takes the exposed card of a column that is one higher or lower than the pile card, turns
// stock cards, fires bullets that become numbered cards, and plays the mini-game of the round's special
// card. The one instance is GameScreen; the mini-games, the store and the front end reach the player
// record (Player) and the hint dialog (CreateDialogOK, DialogHints) through it.
//
// A round: LevelStart deals (intro "Draw!" of 1 second, cards frozen); play; an open hint, objective or
// reward dialog or an active mini-game freezes play; NextLevel starts the outro (no clicks; fireworks
// after a Perfect); NextLevelEnd hands over to the screen that follows a round.
class TGameScreen : public TScreen {
public:
    // The three hints of the card game, shown through CreateDialogOK.
    static const char* const kWelcomeHint;
    static const std::string kTriggerHappyHint; // tells the run that makes trigger happy
    static const char* const kBulletHint;

    // Table constants.
    static constexpr float kStockX = 400 - 53, kStockY = 600 - 78;
    static constexpr float kPileX = 400 + 53, kPileY = 600 - 78;
    static constexpr float kEmptyPileTargetX = 452, kEmptyPileTargetY = 521;
    static constexpr int kColumns = TRoundRules::Columns;
    static constexpr int kCardsPerColumn = TRoundRules::CardsPerColumn;
    static constexpr float kColumnX0 = 70, kColumnDX = 109, kColumnY0 = 156, kColumnDY = 31;
    static constexpr int kMiniGames = 6;
    // The mini-game of a special card is MiniGames[value - kFirstSpecialValue].
    static constexpr int kFirstSpecialValue = 13;

    std::shared_ptr<TPlayer> Player;
    // The rules of the round in play; their table is the one on show (the stock, pile and columns below
    // picture it, and follow it as cards land).
    TRoundRules Rules;
    std::shared_ptr<TCardList> Cards;   // the stock
    std::shared_ptr<TPile> DiscardPile; // the pile
    int deckIndex = 0;                  // index of the top stock card; -1 when the stock is empty
    int deckMaxNumber = 52;
    int handCount = kColumns;
    std::array<std::shared_ptr<THand>, kColumns> hands{};
    std::shared_ptr<TAnimation> IntroAnim, OutroAnim;
    std::shared_ptr<TSprite> Go, Finish;
    std::shared_ptr<TGameSound> SoundLevelStart, SoundLevelEnd;
    std::shared_ptr<TGameChannel> ChannelStatus;
    std::shared_ptr<TGameSound> cardSound, gunShotSound, invalidSound, emptySound, yipeeSound, yahooSound,
        coinSound, coinsSound;
    int NoCardsLeft = 0;
    int triggerHappy = 0;
    std::shared_ptr<TDialogOK> DialogHints;
    int shownhints = 0;
    float mouseHover = 0; // ticks the pointer has rested on the top stock card
    float hoverx = 0;
    int startTimer = 0;
    std::shared_ptr<TDialogObjective> ObjectiveDialog;
    int shownObjective = 0;
    int objectiveCash = 0, objectivePerfect = 0, objectiveTriggerHappy = 0;
    std::shared_ptr<TDialogBonus> BonusDialog, stageCompleteDialog, itemDialog;
    // 1 once the stage's objective has been met during this round (the round that ends the game when
    // it is the last stage's).
    int objectiveMetInRound = 0;
    std::shared_ptr<TSprite> perfectImg;
    std::shared_ptr<TParticleList> FWParticles;
    std::shared_ptr<TGameImage> sparki;
    int no_sparks = 300;
    std::array<std::shared_ptr<TGameSound>, 6> fireworkSfx{};
    float timer = 0;
    // 1 when the round on the table came back from a kept round (see TKeptRound).
    int resumed = 0;

    // The overlays the round drives (see TOverlayGame): the six mini-games by special card value - 13
    // (0 shooting gallery, 1 target practice, 2 duck shoot, 3 tin can range, 4 shoot out, 5 find the
    // bandit; an empty slot is no game: its special card simply spins off) and the in-game menu.
    std::vector<std::shared_ptr<TOverlayGame>> MiniGames;
    std::shared_ptr<TOverlayGame> InGameMenu;
    // The round played from the keyboard: the highlighted column and this tick's key requests.
    std::shared_ptr<TRoundKeys> RoundKeys;

    // Where play goes from here, set at start-up: the screen that follows a round (told that a round has
    // just ended), and the title screen, where Escape leads.
    std::function<std::shared_ptr<TScreen>()> RoundEndDestination;
    std::shared_ptr<TScreen> TitleScreen;

    TGameScreen();

    // Screen life.
    void Load() override;
    void Start() override;
    void CoreStart() override;
    void PostFadeIn() override;
    int Logic() override;
    void Draw() override;
    void Kill() override;
    int SetEscDestination() override;
    virtual void StartSound();
    // The player record is rebuilt from the current profile at every round start.
    virtual void GameStart();
    virtual void ClearLists();
    virtual void ClearCounters();
    virtual void IntroCheck();
    // Leaves the game: the profile's play is reset without saving.
    virtual void Quit();
    // A started hint dialog with the text.
    virtual std::shared_ptr<TDialogOK> CreateDialogOK(const std::string& text);
    virtual void HudDraw();
    virtual void drawPlayer();
    virtual void StatusTextDraw();
    virtual void FWParticleMake(float x, float y, float speed, const std::shared_ptr<TGameImage>& image);
    virtual void FWParticlesMake(float x, float y, const std::shared_ptr<TGameImage>& image, int n);

    // The rules of a round.
    virtual void setUpLevelObjectives();
    // The objective of the stage being played, as setUpLevelObjectives set it.
    CardGameRules::StageObjective Objective() const;
    virtual void LevelStart();
    virtual void setDeckPosition();
    virtual void setDiscardPilePosition();
    // The rules deal a fresh round for the player's stage, and the table is put on show.
    virtual void Deal();
    // The cards on show made afresh from the rules' table: on a fresh deal the cards dealt face up turn
    // during the intro, on a kept round they lie as they were.
    virtual void CreateCards(bool freshDeal);
    virtual void showLastCard(TCard& card, int n, int count);
    virtual void moveCard(TCard& card);
    virtual void ManageControls();
    // The show of a trigger happy card (the rules raised the bonus): the trigger bullet and the coin.
    virtual void calcBonus();
    virtual void checkMiniGameCard(const std::shared_ptr<TCard>& card);
    virtual void returnFromMiniGame();
    virtual void Undo();
    virtual void checkObjective();
    virtual void stageComplete();
    // Moves the column cards (the only place they are managed); returns how many are left.
    virtual int ManageHands();
    virtual void manageFinishLevelButton();
    virtual void LevelCheck();
    virtual int NextLevel();
    virtual void NextLevelManage();
    virtual void NextLevelEnd();

    // The column offsets of round `round` (1 to 10): the first card of column j lies this much lower.
    static int RoundOffset(int round, int column);
    // Hover, firing and flight of the player's bullets (a click on one or B fires it); a bullet that has
    // flown high enough becomes a card.
    virtual void manageBullets();
    // The bullet has flown high enough: a burst, and a numbered card of its value in its place, on its way
    // to the pile.
    virtual void BulletBecomesCard(TBullet& bullet);
    // Opens a hint when hints are on and no hint is open; 1 when it opened.
    virtual int ShowHint(const std::string& text);
    // The knife: once per round the top pile card goes back where it came from. CanUndo says whether the
    // pile allows it now (the player may click, two pile cards or more, the top one not a bullet card);
    // StartUndo sends the card back and ends the run.
    virtual int CanUndo() const;
    virtual void StartUndo();
    // 1 while any mini-game runs.
    int MiniGameActive() const;
    // The mini-game of a special card's value (13 to 18), or nullptr when that slot is empty.
    std::shared_ptr<TOverlayGame> MiniGameFor(int value) const;
    // Starts the mini-game of a special card's value over the table as soon as the round is in play (the
    // deal over, no dialog open), as if its card had landed; its winnings go to the round as usual. A
    // round's own special card starts its game itself when it lands.
    void StartMiniGameAfterDeal(int value) { pendingMiniGame_ = value; }
    // The value of the round's special card (13 to 18).
    int SpecialValue() const { return Rules.specialValue; }
    void PlaySound(const std::shared_ptr<TGameSound>& sound) const;
    // The number of column cards.
    int HandCardCount() const;

    // The kept round (TKeptRound): the round in play, written whenever its table has settled after a
    // change, when a hint or a reward dialog holds the round, when a mini-game has paid, and on every way
    // out of the round, so that the next play of the stage puts the same table back.
    // Writes the round as it stands now. A file that cannot be written is reported once a round (a notice
    // in the player's words, the error log) and tried again at the next change.
    void KeepRound();
    // The round in play, if there is one, kept as it stands: the program's exit calls it.
    void KeepRoundAsItStands();
    // The round as it stands: the record, its counters, the knife and the table; a move on its way counts
    // as landed and a mini-game that has paid as played.
    void CaptureRound(TKeptRound& kept) const;
    // The screen that plays the current profile's stage: the level complete screen when the kept round
    // had ended but was not settled (the player record then holds that round as it ended), else this one.
    std::shared_ptr<TScreen> PlayScreen();
    // The current profile's kept round goes (a settled round, another stage chosen, a fresh deal asked for).
    static void DropKeptRound();
    // The kept round file of a profile goes.
    static void DropKeptRound(const std::string& profileName);

private:
    // Manages an open dialog; closed ones are killed and dropped (the menu is then managed once without
    // sound when asked). Returns 1 while the dialog stays open and holds the tick.
    template <typename Dialog> int HoldingDialog(std::shared_ptr<Dialog>& dialog, bool menuAfter);
    // The play steps of a tick (no dialog open, the intro over).
    void PlayTick();
    // A rising text (cash won, "Invalid") on the list.
    void RisingText(TParticleList& list, const std::string& image, float x, float y, float dy, int fadeMs);
    void PlayRandomFirework();
    // Sends the spent special card on top of the pile off the table.
    void SendOffSpecialCard(TCard& card);
    // A column card has landed on the pile, or a stock card has.
    void CardLanded(const std::shared_ptr<TCard>& card);
    // Kept rounds: the current profile's kept round when it is this profile's and belongs to the stage,
    // round and rounds played the player record is on. One that does not, or cannot be read, is dropped
    // with a debug-log line (once a start); a folder in its place stays, and so does the round a record
    // that could not be saved yet has settled (it is not resumed either). The round's counters and table
    // put back from one.
    bool FindKeptRound(TKeptRound& kept) const;
    // A start looks up the kept round afresh (its debug-log lines are written again).
    static void ForgetLookUp();
    void RestorePlayer(const TKeptRound& kept);
    void RestoreTable(const TKeptRound& kept);
    // Nothing moves, turns or flies, and play may go on: the moment to keep the round.
    bool TableSettled() const;
    // A hint or a reward dialog holds the round.
    bool RoundHeld() const;
    // The table changed since the round was last kept.
    bool roundChanged_ = false;
    // The last keep failed; its failure has been reported in this round.
    bool keepFailed_ = false;
    bool keepFailureReported_ = false;
    // A round is being played on this screen (from its start until it is handed to the screen that follows
    // it); it has ended (the outro has begun).
    bool roundInPlay_ = false;
    bool roundOver_ = false;
    // A mini-game that has paid was kept before its window went.
    bool payoutKept_ = false;
    // The value whose mini-game StartMiniGameAfterDeal asked for; 0 when none waits.
    int pendingMiniGame_ = 0;
};

// The card game screen.
extern std::shared_ptr<TGameScreen> GameScreen;

// The player record of the card game; nullptr until the card game screen exists.
TPlayer* ThePlayer();
