/*
 * Adds the particle count of each shared particle list and the running slide show of the current
 * screen to the state dump.
 */
#include "harness/GfxProbe.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "gfx/TParticleList.h"
#include "gfx/TSlideShow.h"

#include <string>

// A list that does not exist counts 0 particles. With no game, no current screen or no running
// show, slideshow.current is -1 and slideshow.slides is 0.
void AddVisualState(StateDump::Entries& e) {
    const std::pair<const char*, const std::shared_ptr<TParticleList>*> lists[] = {
        {"SparkParticles", &SparkParticles},
        {"PrizeParticles", &PrizeParticles},
        {"RewardParticles", &RewardParticles},
        {"InvalidParticles", &InvalidParticles},
    };
    for (const auto& [name, list] : lists)
        e.emplace_back(std::string("particles.") + name,
                       std::to_string(*list ? static_cast<long>((*list)->Count()) : 0L));
    const TScreen* screen = Game ? Game->CurrentTScreen.get() : nullptr;
    const TSlideShow* show = screen ? screen->RunningSlideShow() : nullptr;
    e.emplace_back("slideshow.current", DumpValue(show ? show->CurrentSlide : -1));
    e.emplace_back("slideshow.slides", DumpValue(show ? static_cast<int>(show->Count()) : 0));
}
