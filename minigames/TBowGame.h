#pragma once

#include "minigames/TMiniGame.h"

#include <memory>

class TCounter;
class TGameImage;
class TGameSound;
class TSprite;

// Target practice: one arrow from a swinging bow at a target far to the right, $100 for the target and $500
// for the bullseye. No clock and no gun.
//
// A run: the "start" zoom; half a second later the scene pans from the target to the archer's side (a
// click skips the pan); the archer walks in; the bow swings up and down between -80 and 80 degrees until
// SHOOT (or the space bar) looses the arrow; the arrow flies with its nose dropping, the scene following it
// back to the target; it sticks in the target, the bullseye or the ground, or flies past; the result
// picture zooms away and the run ends.
class TBowGame : public TMiniGame {
public:
    // The scenery's centre at rest and at the end of the pan.
    static constexpr float kSceneRestX = 207;
    static constexpr float kScenePannedX = 800 - kSceneRestX;
    // Where the target stands after a full pan, and after a pan cut short by a click.
    static constexpr float kTargetX = 580, kTargetY = 336;
    static constexpr float kTargetPannedX = 964.2274f;
    // The archer's start and the place where he stands to aim.
    static constexpr float kArcherStartX = 125, kArcherStandX = 218, kArrowY = 328;
    // The bow swings at this many degrees per tick, and with the headdress at a fifth of that.
    static constexpr float kSwingSpeed = 0.1f, kHeaddressSwingSpeed = 0.02f;
    static constexpr float kSwingLimit = 80;
    // The arrow: speed in pixels per tick, nose drop in degrees per tick, the ground it sticks in.
    static constexpr float kArrowSpeed = 5, kArrowDrop = 0.2f, kGroundY = 429;
    static constexpr int kTargetDollars = 100, kBullseyeDollars = 500;

    // What the arrow has struck.
    enum Struck { None = 0, Target = 1, Bullseye = 2 };

    float bgx = kSceneRestX; // the scenery's centre
    float bgs = 0;           // the pan's speed, pixels per tick
    std::shared_ptr<TSprite> arrow, bow;
    int bowRot = 0;     // 1 while the bow swings towards positive (downward) angles
    int showTarget = 0; // 1 while the scene pans
    int showBow = 0;    // 1 while the archer walks in
    std::shared_ptr<TCounter> introTimer;
    int rotateBow = 0;  // 1 once the bow may swing and shoot
    int shootArrow = 0; // 1 while the arrow flies
    int arrowFired = 0;
    std::shared_ptr<TGameImage> bowFired, bowImage;
    std::shared_ptr<TGameSound> bowFiredSound, arrowHitSound, ouchSound, booSound;
    std::shared_ptr<TSprite> target, bullseye;
    std::shared_ptr<TSprite> stand; // the target's tripod: drawn under it where it stands, never struck
    int arrowHit = None;
    std::shared_ptr<TSprite> point; // the arrow's tip, for the hit test
    float rotSpeed = kSwingSpeed;   // the bow's swing, degrees per tick

    // One tick of the swing: bow and arrow turn together and reverse beyond the limits.
    virtual void manageRotation();
    // The angle the arrow is drawn at: 0 points right, negative is upwards.
    float ArrowAngle() const;
    // Whether SHOOT is enabled: the archer stands and the arrow has not been loosed.
    bool CanShoot() const { return rotateBow && !shootArrow && !arrowFired; }
    // The tip against the target and the bullseye, pixel by pixel: the bullseye wins over the target, and
    // the first touch of either sounds "arrowHit".
    void HitTest();

    void drawIntroOutro(float alpha) override;
    void DrawHud(float alpha) override;
    std::string GameName() const override { return "targetpractice"; }

protected:
    TMiniGameLook Look() const override;
    void LoadGame() override;
    void KillGame() override;
    void StartRun() override;
    std::string HintText() const override;
    void Play() override;
    void Animate() override;
    void DrawScene(float alpha) override;
    // SHOOT shows until the arrow is loosed (or lies in the ground) and is inert once hidden.
    bool MenuShown() const override;

private:
    void Pan();
    void Fire();
    // The camera follows an arrow beyond the screen's middle until the scene is back at rest.
    void FollowArrow();
    // The tip takes the arrow's place and its drawn angle.
    void SyncPoint();
    // The result of an arrow that struck and has come to rest.
    void Struck();
    void CheckEnd();
    // The scene moves by dx: scenery, target and bullseye.
    void MoveScene(float dx);
    void SetResultPicture(const std::string& bankName);
};
