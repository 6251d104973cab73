#pragma once

#include "cards/TOverlayGame.h"

#include <memory>
#include <string>
#include <vector>

class TAnimation;
class TDialog;
class TGameImage;
class TGameSound;
class TSaveData;

// What one mini-game takes from the data folder for its frame.
struct TMiniGameLook {
    std::string header;     // title picture at the top, from the image folder
    float headerDrop = 59;  // pixels the title moves down from the top edge
    std::string background; // scenery behind the window, from the image folder
    std::string frame = "miniGameBG.png";
    int outroMs = 1500; // the result picture's squash at the end
    float menuX = 304, menuY = 486;
    int menuGap = 8;
    std::string button; // the one menu button ("reload", "shoot"); none when empty
};

// The frame every mini-game shares. A mini-game is a screen object that is never made current: the card
// game shows it over the dimmed table with Show, runs its Logic every tick and its Draw every frame, and
// when a run has ended (finish 1) takes its score in whole dollars.
//
// A run: Show (200 ms fade-in, the hint dialog when hints are on, the 1000 ms "start" zoom), play,
// EndMiniGame (the end sound and the "stop" squash), Hide at the end of the squash (finish = 1, 200 ms
// fade-out), inactive. A game fills in its play (Play), its scenery (DrawScene) and its head-up display
// (DrawHud); the rest is here.
class TMiniGame : public TOverlayGame {
public:
    TMiniGame();
    ~TMiniGame() override;

    std::shared_ptr<TGameImage> background;
    std::shared_ptr<TAnimation> IntroAnim, OutroAnim;
    std::shared_ptr<TSprite> Go, FinishSprite;
    std::shared_ptr<TGameSound> SoundLevelEnd;
    int shownhints = 0;
    int changeMouse = 0;
    int time = 30;
    float scaleTimer = 0;
    int scaleButton = 0;
    int playing = 0; // 1 once this run's play has begun

    // Loads the frame, then the game's own pictures and sounds (LoadGame). The card game loads its
    // mini-games with each round and releases them with it (Kill).
    void Load() override;
    // Releases what Load loaded; a released game is inactive and stays so until loaded again.
    void Kill() override;
    // One tick: 0 when the tick was taken (fading out, a hint dialog open), 1 otherwise.
    int Logic() override;
    // Nothing while inactive.
    void Draw() override;

    // Starts a run; playSound 1 plays ActivateSound.
    void Show(int playSound) override;
    // Ends the run: finish = 1 and the fade-out starts from where the fade-in stands.
    virtual void Hide();
    // Starts the outro unless the intro or the outro runs; 1 when it started.
    virtual int EndMiniGame();
    virtual void IntroCheck();
    // Advances the outro; Hide when it has ended.
    virtual void OutroCheck();
    virtual void DrawHud(float alpha);
    // The "start" zoom and the "stop" squash.
    virtual void drawIntroOutro(float alpha);
    // The score as "$" and at least six digits.
    virtual void DrawScore(float x, float y);

    // Whether the run is in play: shown, not fading out, neither the intro nor the outro running.
    bool InPlay() const;
    // The game's name ("shootinggallery", "duckshoot", "tincan", "shootout", "targetpractice",
    // "findthebandit").
    virtual std::string GameName() const = 0;

protected:
    virtual TMiniGameLook Look() const = 0;
    // The game's own pictures, sounds and sprites, after the frame's.
    virtual void LoadGame() {}
    virtual void KillGame() {}
    // Show, step 1: the targets of the last run go.
    virtual void ClearTargets() {}
    // Show, after the run's flags are set: the game's own start (gun, clock, targets).
    virtual void StartRun() {}
    // The hint dialog's text.
    virtual std::string HintText() const = 0;
    // Whether the menu shows this tick (a gun's RELOAD button only while the gun is empty, no reload runs
    // and the run has not ended). A hidden menu is inert: its buttons are inactive, so they are neither
    // drawn nor lit by the pointer, and take no click.
    virtual bool MenuShown() const { return true; }
    // The first tick of a run's play, before its Play: what runs only in play starts here (a clock's
    // first second), so that the intro and an open hint take nothing from it.
    virtual void BeginPlay() {}
    // One tick of play, only while neither the intro nor the outro runs.
    virtual void Play() {}
    // After play, every tick of a shown run: intro, outro and particles; games add their targets.
    virtual void Animate();
    // The scenery inside the window: the background, then the targets (DrawTargets).
    virtual void DrawScene(float alpha);
    virtual void DrawTargets(float /*alpha*/) {}

    // The player's record on the card game screen, or nullptr when there is none.
    static TSaveData* Record();
    // The pointer's picture from the image bank.
    static void SetPointer(const std::string& imageName);
    // The arrow keys move the pointer (the gunsight): a press a step, a held key ever faster, never out of
    // the area from (left, top) to (right, bottom), edges included (a sight outside it is brought in).
    void MoveSightByKeys(int left, int top, int right, int bottom);
    // Space or Enter pressed this tick (both read).
    static bool ShotKey();
    // Runs the hint dialog step; true while the dialog holds the game.
    bool ManageHint();
    // The zoom of a picture that shrinks from three times its size to its own while fading out: r is the
    // ratio of its animation (1 at the start, 0 at the end).
    static void DrawZoom(TSprite& sprite, float r);
    // A row of rounds under the window: count pictures, the i-th (from 1) at firstX + 23 i.
    static void DrawRoundRow(const std::shared_ptr<TGameImage>& image, int count, float firstX, float alpha);

private:
    // Ticks the arrow keys have been held, and the part of a pixel the sight has still to move.
    float sightHeld_ = 0;
    float sightCarryX_ = 0, sightCarryY_ = 0;
};

// "$" followed by the amount padded on the left with zeros to six digits.
std::string ScoreText(int dollars);
