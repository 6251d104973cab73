#include "gfx/VisualState.h"

#include "gfx/TParticleList.h"
#include "gfx/TSlideShow.h"

#include <string>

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
    auto* show = TSlideShow::Running();
    e.emplace_back("slideshow.current", DumpValue(show ? show->CurrentSlide : -1));
    e.emplace_back("slideshow.slides", DumpValue(show ? static_cast<int>(show->Count()) : 0));
}

void CreateSharedParticleLists() {
    SparkParticles = std::make_shared<TParticleList>();
    PrizeParticles = std::make_shared<TParticleList>();
    RewardParticles = std::make_shared<TParticleList>();
    InvalidParticles = std::make_shared<TParticleList>();
}

void ReleaseSharedParticleLists() {
    SparkParticles.reset();
    PrizeParticles.reset();
    RewardParticles.reset();
    InvalidParticles.reset();
}
