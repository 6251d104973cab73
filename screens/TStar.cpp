/*
 * Makes, draws and detaches the night sky's stars. Create gives each star its own random
 * brightness, Draw plots it as a white point at that alpha, and Kill unhooks the star from its
 * list before asking the list to remove it.
 */
#include "screens/TStar.h"

#include "platform/Platform.h"
#include "platform/Random.h"
#include "screens/TStarList.h"

std::shared_ptr<TStar> TStar::Create(float x, float y) {
    auto star = std::make_shared<TStar>();
    star->x = x;
    star->y = y;
    star->alpha = static_cast<float>(platform::Rng().Real(0.1, 1.0));
    return star;
}

void TStar::Draw() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    d.SetAlpha(alpha);
    d.SetColor(255, 255, 255);
    d.Plot(x, y);
    // Alpha goes back to 1 so that whatever is drawn next is not faded by this star's brightness.
    d.SetAlpha(1.0f);
}

void TStar::Kill() {
    if (!stars) return;
    auto* list = stars;
    // The link is cleared before Remove, so a second Kill returns at the guard instead of removing
    // the star twice.
    stars = nullptr;
    list->Remove(this);
}
