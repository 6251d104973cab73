/*
 * Dumps the splash and loading values every time, and the intro's values only once the intro
 * screen exists.
 */
#include "screens/FrontDoorHarness.h"

#include "gfx/TParticleList.h"
#include "gfx/TSlideShow.h"
#include "platform/AudioChannel.h"
#include "screens/AssetLists.h"
#include "screens/TIntroScreen.h"
#include "screens/TSplashScreen.h"

void AddFrontDoorState(StateDump::Entries& e) {
    e.emplace_back("splash.current", CurrentSplash());
    e.emplace_back("splash.shown", SplashesShown());
    e.emplace_back("splash.skipped", SplashesSkipped());
    AddLoadingState(e);
    if (!IntroScreen) return;
    auto& intro = *IntroScreen;
    const auto& show = intro.SlideShow;
    // With no slide show, or a finished one, the slide reads -1.
    e.emplace_back("intro.slide", DumpValue(show && !show->Finished ? show->CurrentSlide : -1));
    e.emplace_back("intro.particles", DumpValue(static_cast<int>(intro.IntroParticles->Count())));
    // With no channel the music reads "stopped".
    e.emplace_back("intro.music", intro.Channel ? intro.Channel->StateName() : std::string("stopped"));
}
