/*
 * Money-bag gallery on top of the gun game: its look sets the "reload" button and the gallery's
 * pictures. Each tick SpawnTargets may add a bag above the window with a random drift, and Animate
 * moves the bags after the frame's own animations. A shot asks CashBags which bag it hits and for
 * the dollars it won. The bags are drawn clipped to the window, so a bag above or below it is
 * hidden.
 */
#include "minigames/TMiniGameShootingBags.h"

#include "app/Globals.h"
#include "cards/TSaveData.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <cmath>

namespace {
// Bags start above the window, between its side edges.
constexpr float kBagLeft = 176, kBagRight = 625, kBagStartY = 101;
// About 2 % of ticks bring a bag: r in 0..10000 below 200 times the tick's share.
constexpr int kSpawnRange = 10000, kSpawnBelow = 200;
// The window the bags are seen through.
constexpr float kClipX = 172, kClipY = 140, kClipW = 461, kClipH = 320;
} // namespace

TMiniGameLook TMiniGameShootingBags::Look() const {
    TMiniGameLook look;
    look.header = "ShootGalleryText";
    look.headerDrop = 59;
    look.background = "sgBG.jpg";
    look.outroMs = 1500;
    look.menuX = 304;
    look.menuY = 486;
    look.menuGap = 8;
    look.button = "reload";
    return look;
}

void TMiniGameShootingBags::ClearTargets() {
    CashBags->Kill();
}

std::string TMiniGameShootingBags::HintText() const {
    return "You have " + std::to_string(time) +
           " seconds to shoot as many money bags as you can. The more bags you get, the more money you "
           "earn! Remember to reload your gun after six shots, by clicking on the RELOAD button!";
}

int TMiniGameShootingBags::RunSeconds() const {
    auto* record = Record();
    // With the spurs the run gets kSpursSeconds more, and it is read at each run's start.
    return kSeconds + (record && record->Owns(TSaveData::Spurs) ? kSpursSeconds : 0);
}

void TMiniGameShootingBags::CreateBag() {
    auto image = ImageBank->Find("smallMoneyBag");
    auto& rng = platform::Rng();
    // Keeping half the picture's width from each edge keeps the whole bag between x 176 and 625,
    // at a whole pixel.
    float x = std::trunc(static_cast<float>(rng.Real(kBagLeft + image->w2, kBagRight - image->w2)));
    auto bag = CashBags->AddNew(x, kBagStartY, image);
    // Every bag falls at 0.4 to 1.0 px per tick and drifts sideways by at most 0.5 px.
    bag->dy = static_cast<float>(rng.Real(0.4, 1.0));
    bag->dx = static_cast<float>(rng.Real(-0.5, 0.5));
}

void TMiniGameShootingBags::SpawnTargets() {
    int r = platform::Rng().Int(0, kSpawnRange);
    // At LogicDelta 1 the test passes when r is below 200, which is about one tick in fifty.
    // Longer ticks raise the chance in proportion.
    if (r < kSpawnBelow * LogicDelta) CreateBag();
}

int TMiniGameShootingBags::ShootTargets(float x, float y) {
    return CashBags->ShootAt(x, y);
}

void TMiniGameShootingBags::Animate() {
    TGunGame::Animate();
    CashBags->Manage();
}

void TMiniGameShootingBags::DrawTargets(float alpha) {
    platform::Services().display().SetAlpha(alpha);
    CashBags->DrawClip(kClipX, kClipY, kClipW, kClipH);
}
