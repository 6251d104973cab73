/*
 * Runs the tin can range on top of TGunGame. Loading fetches the sound of a falling can, and each
 * run picks the keep-up speed from the saved rifle and hangs four cans with staggered delays. Each
 * tick the can list is managed before the base animation, and a shot lifts every can it hits. Play
 * ends the run early, with a different end sound, once the list has counted no cans.
 */
#include "minigames/TCanGame.h"

#include "audio/TSoundBank.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TCounter.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Platform.h"

namespace {
// The cans hang at this height over the window, the first at kFirstCanX and the others kCanGap apart.
constexpr float kFirstCanX = 218, kCanGap = 117, kCanStartY = 109;
// Can i starts to fall kFirstDelayMs + i kDelayStepMs after the intro.
constexpr int kFirstDelayMs = 250, kDelayStepMs = 1000;
// The window the cans are seen through.
constexpr float kClipX = 172, kClipY = 140, kClipW = 461, kClipH = 320;
} // namespace

TMiniGameLook TCanGame::Look() const {
    return TMiniGameLook{.header = "canGame/tinCanText",
                         .headerDrop = 58,
                         .background = "canGame/shootingCansBg.jpg",
                         .menuY = 485,
                         .menuGap = 10,
                         .button = "reload"};
}

void TCanGame::LoadGame() {
    TGunGame::LoadGame();
    SoundExplode = SoundBank->Find("CanDrop");
    ImageBank->Precache();
}

void TCanGame::KillGame() {
    TGunGame::KillGame();
    SoundExplode.reset();
}

void TCanGame::ClearTargets() {
    CanList->Kill();
    CanList->noOfCans = 0;
}

void TCanGame::StartRun() {
    TGunGame::StartRun();
    auto* record = Record();
    // With no record the plain speed of -2 is used; owning the rifle gives -3, a harder upward
    // throw.
    keepUpValue = record && record->Owns(TSaveData::Rifle) ? kRifleKeepUp : kKeepUp;
    // Reset each run because Play swaps in "endSound" when every can drops, and that must not
    // carry over to the next run.
    SoundLevelEnd = SoundBank->Find("alarmclock");
    CreateAllCans();
}

void TCanGame::CreateAllCans() {
    CreateCans(*CanList);
}

void TCanGame::CreateCans(TCanList& list) {
    auto strip = ImageBank->Find("can1");
    for (int i = 0; i < kCans; i++) {
        auto can = list.AddNew(kFirstCanX + kCanGap * i, kCanStartY, strip);
        // Can 0 waits 250 ms at x 218; can 3 waits 250 + 3 * 1000 = 3250 ms at x 218 + 3 * 117 =
        // 569.
        can->introTimer = TCounter::Create(kFirstDelayMs + kDelayStepMs * i);
    }
    // Counted at once so that noOfCans is not still the 0 left by ClearTargets before the list's
    // first Manage, since Play ends the run on 0.
    list.noOfCans = static_cast<int>(list.Count());
}

std::string TCanGame::HintText() const {
    return "Shoot the cans to keep them in the air. Each hit of a can earns your money! Remember to reload "
           "your gun after six shots, by clicking on the RELOAD button! If you drop all of the cans the game "
           "ends!";
}

int TCanGame::ShootTargets(float x, float y) {
    // Called once for each can the shot hits; the negative keep-up value sends it upwards.
    return CanList->ShootAt(x, y, [this](TCan& can) { can.Lift(static_cast<float>(keepUpValue)); });
}

void TCanGame::Play() {
    TGunGame::Play();
    // The count comes from the last Manage, which still counts a can that fell out during that
    // pass, so the end comes one pass after the last drop.
    if (CanList->noOfCans == 0) {
        SoundLevelEnd = SoundBank->Find("endSound");
        EndMiniGame();
    }
}

void TCanGame::Animate() {
    // While the intro zoom is active, the cans' delays are not started, so none begins to fall.
    CanList->Manage(IntroAnim->Active != 0, SoundExplode);
    TGunGame::Animate();
}

void TCanGame::DrawTargets(float alpha) {
    // The alpha is set on the display first; the cans show only inside the window's rectangle.
    platform::Services().display().SetAlpha(alpha);
    CanList->DrawClip(kClipX, kClipY, kClipW, kClipH);
}
