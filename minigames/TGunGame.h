#pragma once

#include "minigames/TMiniGame.h"

#include <memory>
#include <utility>

class TClock;
class TGameImage;
class TGameSound;

// A mini-game played with the six-shot gun against the clock: every click in play fires a round (or clicks
// an empty chamber); shots inside the window hit the targets under the pointer; the RELOAD button, shown
// once the gun is empty, loads one round per reload step; the run ends when the clock reaches its end.
class TGunGame : public TMiniGame {
public:
    static constexpr int kRounds = 6;

    int bullets = kRounds;
    std::shared_ptr<TGameImage> bullet;
    std::shared_ptr<TGameSound> gunShotSound, emptySound, coinsSound, cockHammer;
    int reloading = 0;
    int reloadTimer = 0; // millisecond clock time at which the next round goes in
    std::shared_ptr<TClock> clock;

    // Whether a shot at (x, y) lies inside the window of the scenery, edges excluded.
    static bool InsideWindow(float x, float y);

    // The RELOAD button shows only while the gun is empty, no reload runs and the run has not ended.
    bool ReloadButtonShown() const;

    void DrawHud(float alpha) override;
    // One "bullet2" per round in the gun, in a row under the window.
    virtual void DrawBullets(float alpha);

protected:
    void LoadGame() override;
    void KillGame() override;
    void StartRun() override;
    // The RELOAD button reacts only while it shows: a click or the pointer at its place during a reload or
    // the outro does nothing.
    bool MenuShown() const override { return ReloadButtonShown(); }
    // The clock's first second starts with play.
    void BeginPlay() override;
    // The clock, the reload, new targets, the shot.
    void Play() override;

    // Milliseconds per round while reloading (the player's record; lowered by the hand gun).
    static int ReloadStepMs();
    // Seconds of this run and the width of the clock's warning zone.
    virtual int RunSeconds() const = 0;
    virtual int WarnSeconds() const { return 10; }
    // New targets this tick.
    virtual void SpawnTargets() {}
    // A shot inside the window at (x, y): the targets it hits; returns the dollars won.
    virtual int ShootTargets(float x, float y) = 0;
};
