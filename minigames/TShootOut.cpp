/*
 * Shoot-out on top of the gun game: there is always one figure on the street. StartRun places the
 * first one so it stands during the intro. Animate manages the figures, holds each figure's
 * standing time until play begins and brings a new figure whenever the list is empty. A hit does
 * the same at once, so the next figure appears in the same tick. Each figure gets a random
 * picture, place and standing time.
 */
#include "minigames/TShootOut.h"

#include "gfx/TCounter.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Random.h"

#include <cmath>

namespace {
// Figures step out between the window's sides, their feet on the line of the first picture's feet.
constexpr float kStreetLeft = 175, kStreetRight = 625, kStreetY = 312;
// How long a figure stands, in milliseconds.
constexpr int kShortestStandMs = 500, kLongestStandMs = 2000;
} // namespace

TMiniGameLook TShootOut::Look() const {
    return TMiniGameLook{.header = "shootout/title",
                         .headerDrop = 58,
                         .background = "shootout/bg.jpg",
                         .menuY = 485,
                         .menuGap = 10,
                         .button = "reload"};
}

void TShootOut::ClearTargets() {
    dustrunnerList->Kill();
}

void TShootOut::StartRun() {
    TGunGame::StartRun();
    // The first figure appears with the run, so it is already on show while the intro plays.
    creatDustrunner();
}

void TShootOut::creatDustrunner() {
    auto& rng = platform::Rng();
    int k = rng.Int(1, kFigures);
    auto image = ImageBank->Find("dru" + std::to_string(k));
    auto first = ImageBank->Find("dru1");
    float x = static_cast<float>(rng.Real(kStreetLeft + image->w2, kStreetRight - image->w2));
    // Feet line up with dru1's: for example, with dru1 200 px high and a 180 px picture, the
    // centre goes 10 px lower, so both bottoms sit 100 px below 312.
    float y = kStreetY + static_cast<float>((first->h - image->h) / 2);
    auto figure = dustrunnerList->AddNew(std::trunc(x), std::trunc(y), image);
    // The figure starts with zero width.
    figure->ScaleX = 0;
    // It stands for a random 500 to 2000 ms.
    figure->timeAlive = TCounter::Create(rng.Int(kShortestStandMs, kLongestStandMs));
}

void TShootOut::KeepOneFigure() {
    if (dustrunnerList->IsEmpty()) creatDustrunner();
}

std::string TShootOut::HintText() const {
    return "You have " + std::to_string(time) +
           " seconds to shoot as many dustrunners as you can. The more dustrunners you get, the more money "
           "you earn! Remember to reload your gun after six shots, by clicking on the RELOAD button!";
}

int TShootOut::ShootTargets(float x, float y) {
    int won = dustrunnerList->ShootAt(x, y);
    // A hit that takes the last figure brings the next one in the same tick.
    KeepOneFigure();
    return won;
}

void TShootOut::Animate() {
    dustrunnerList->Manage();
    // A figure's standing time runs in play only: during the intro the first one opens and waits.
    if (!playing)
        for (const auto& figure : dustrunnerList->Items())
            if (figure->timeAlive) figure->timeAlive->Activate();
    // This follows Manage, so a figure that closed this tick is replaced before drawing.
    KeepOneFigure();
    TGunGame::Animate();
}

void TShootOut::DrawTargets(float alpha) {
    dustrunnerList->Draw(alpha);
}
