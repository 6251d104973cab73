/*
 * Fills a state dump with what a script can read from the screens around the card game.
 * AddFrontEndState adds title, options and in-game menu values, each only while that screen is
 * current or shown. AddFrontDoorState adds splash, loading and intro values, and AddFinaleState
 * adds the statistics rows and the closing scene. Button centres share one key scheme built from
 * the menu's button names. The options sliders report the ends of their usable track, so a script
 * can click a chosen value.
 */
#include "harness/ScreensProbe.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TGameImage.h"
#include "gfx/TLoadingBar.h"
#include "gfx/TLoadingScreen.h"
#include "gfx/TParticleList.h"
#include "gfx/TSlideShow.h"
#include "harness/ProbeHelpers.h"
#include "platform/AudioChannel.h"
#include "players/TPlayerManager.h"
#include "screens/AssetLists.h"
#include "screens/TGameFinishedScreen.h"
#include "screens/TGameMenu.h"
#include "screens/TIntroScreen.h"
#include "screens/TOptionsScreen.h"
#include "screens/TSplashScreen.h"
#include "screens/TStarList.h"
#include "screens/TStatsScreen.h"
#include "screens/TTitleScreen.h"
#include "ui/TDialogTextInput.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMenu.h"
#include "ui/TSlider.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {
// Lower-cases each character and drops spaces, so "Change Player" becomes "changeplayer"; digits
// and other characters pass through. Reading each byte as unsigned char keeps tolower defined for
// bytes above 127.
std::string KeyName(const std::string& buttonName) {
    std::string key;
    for (unsigned char c : buttonName)
        if (c != ' ') key += static_cast<char>(std::tolower(c));
    return key;
}

// The centre of every button of the menu under prefix + "button.NAME.".
void AddButtonCentres(StateDump::Entries& e, const std::string& prefix, TMenu* menu, bool withState) {
    if (!menu) return;
    // Adds two entries per button, or five with withState, in the order the menu visits its
    // buttons.
    menu->ForEach([&](const std::shared_ptr<TButton>& b) {
        const std::string p = prefix + "button." + KeyName(b->name) + ".";
        const auto [x, y] = ButtonCentre(*b);
        e.emplace_back(p + "x", DumpValue(x));
        e.emplace_back(p + "y", DumpValue(y));
        if (!withState) return;
        e.emplace_back(p + "disabled", DumpValue(b->Disabled));
        e.emplace_back(p + "clickable", DumpValue(!b->Disabled || b->ClickDisabled ? 1 : 0));
        // A button without an image reports an empty picture name.
        e.emplace_back(p + "picture", b->image ? b->image->name : std::string());
    });
}

// Border is taken in from both ends of the slider. With x 100, w 200 and Border 10, left is 110
// and right is 290, and y is the vertical middle of the slider.
void AddSlider(StateDump::Entries& e, const std::string& key, const TSlider* s) {
    if (!s) return;
    const std::string p = "options.slider." + key + ".";
    e.emplace_back(p + "left", DumpValue(static_cast<int>(std::lround(s->x + s->Border))));
    e.emplace_back(p + "right", DumpValue(static_cast<int>(std::lround(s->x + s->w - s->Border))));
    e.emplace_back(p + "y", DumpValue(static_cast<int>(std::lround(s->y + s->h / 2.0f))));
}
} // namespace

void AddFrontEndState(StateDump::Entries& e) {
    // Without Game, current is null and neither screen block matches, but the menu keys below are
    // still written.
    auto current = Game ? Game->CurrentTScreen : nullptr;
    if (TitleScreen && current == TitleScreen) {
        auto& t = *TitleScreen;
        e.emplace_back("title.prompt", DumpValue(t.EnterName && t.EnterName->Active ? 1 : 0));
        e.emplace_back("title.manager", DumpValue(t.PlayerManager && t.PlayerManager->Active ? 1 : 0));
        e.emplace_back("title.welcome", t.Welcome ? t.Welcome->Text : std::string());
        // Manager lines are listed only while the manager is open and has a list box; a null
        // string at an index becomes an empty line.
        if (t.PlayerManager && t.PlayerManager->Active && t.PlayerManager->ListBox) {
            auto& list = *t.PlayerManager->ListBox;
            e.emplace_back("title.manager.count", DumpValue(list.Count()));
            for (int i = 0; i < list.Count(); i++) {
                auto line = list.Strings->ValueAtIndex(static_cast<std::size_t>(i));
                e.emplace_back("title.manager.line." + std::to_string(i), line ? *line : std::string());
            }
        }
        AddButtonCentres(e, "title.", t.Menu.get(), false);
    }
    if (OptionsScreen && current == OptionsScreen) {
        auto& o = *OptionsScreen;
        // Game is non-null here, since current matched OptionsScreen.
        e.emplace_back("options.fullscreen", DumpValue(Game->FullScreen));
        e.emplace_back("options.vsync", DumpValue(Game->VSync));
        e.emplace_back("options.driver", DumpValue(Game->Driver));
        e.emplace_back("options.depth", DumpValue(Game->bit));
        // The hint switch is read from the round screen's player save data, and is 0 when no
        // GameScreen exists.
        e.emplace_back("options.hints", DumpValue(GameScreen ? GameScreen->Player->SaveData.showHints : 0));
        e.emplace_back("options.sound", DumpValue(o.SoundSlider ? o.SoundSlider->Value : 0));
        e.emplace_back("options.music", DumpValue(o.MusicSlider ? o.MusicSlider->Value : 0));
        AddButtonCentres(e, "options.", o.Menu.get(), true);
        AddSlider(e, "sound", o.SoundSlider.get());
        AddSlider(e, "music", o.MusicSlider.get());
    }
    // menu.active and menu.fading are always written, as 0 when GameMenu is missing, so a script
    // can poll them on any screen.
    const bool shown = GameMenu && GameMenu->Active;
    e.emplace_back("menu.active", DumpValue(shown ? 1 : 0));
    e.emplace_back("menu.fading", DumpValue(GameMenu && GameMenu->Fading() ? 1 : 0));
    if (shown) AddButtonCentres(e, "menu.", GameMenu->Menu.get(), false);
}

void AddFrontDoorState(StateDump::Entries& e) {
    e.emplace_back("splash.current", CurrentSplash());
    e.emplace_back("splash.shown", SplashesShown());
    e.emplace_back("splash.skipped", SplashesSkipped());
    // Loading keys are written only while Game has a loading screen; the splash keys come first in
    // every case.
    if (Game && Game->LoadingScreen) {
        auto& loading = *Game->LoadingScreen;
        e.emplace_back("loading.reports", DumpValue(LoadingReports()));
        e.emplace_back("loading.steps",
                       DumpValue(loading.LoadingBar ? static_cast<int>(loading.LoadingBar->Steps) : 0));
        e.emplace_back("loading.finished", DumpValue(loading.Finished));
        e.emplace_back("loading.destination",
                       loading.Destination ? loading.Destination->name : std::string());
    }
    if (!IntroScreen) return;
    auto& intro = *IntroScreen;
    const auto& show = intro.SlideShow;
    // A missing or finished slide show reads -1.
    e.emplace_back("intro.slide", DumpValue(show && !show->Finished ? show->CurrentSlide : -1));
    e.emplace_back("intro.particles", DumpValue(static_cast<int>(intro.IntroParticles->Count())));
    e.emplace_back("intro.music", intro.Channel ? intro.Channel->StateName() : std::string("stopped"));
}

void AddFinaleState(StateDump::Entries& e) {
    if (!Game) return;
    auto& current = Game->CurrentTScreen;
    if (StatsScreen && current == StatsScreen) {
        // Rows are numbered from 1, in the order Rows() returns them.
        int n = 1;
        for (const auto& [label, value] : StatsScreen->Rows()) {
            std::string prefix = "stats.row." + std::to_string(n++) + ".";
            e.emplace_back(prefix + "label", label);
            e.emplace_back(prefix + "value", value);
        }
    }
    if (FinaleScreen && current == FinaleScreen) {
        auto& f = *FinaleScreen;
        e.emplace_back("finale.slide", DumpValue(f.ShownSlide()));
        e.emplace_back("finale.showmenu", DumpValue(f.showmenu));
        e.emplace_back("finale.stars", DumpValue(static_cast<int>(f.StarList->Count())));
        e.emplace_back("finale.fireworks", DumpValue(static_cast<int>(f.FWParticles->Count())));
        e.emplace_back("finale.bursts", DumpValue(f.noOfFW));
        e.emplace_back("finale.glints", DumpValue(static_cast<int>(f.outroParticles->Count())));
        // A glint counts as shining once it is active and its delay has run down to zero or below;
        // glints still waiting count only in finale.glints.
        int shining = 0;
        f.outroParticles->ForEach([&shining](const std::shared_ptr<TParticle>& p) {
            if (p->active && p->DelayCounter <= 0) shining++;
        });
        e.emplace_back("finale.glints.shining", DumpValue(shining));
        // fadeIn is written as a double, so the dump keeps its fraction.
        e.emplace_back("finale.cover", DumpValue(static_cast<double>(f.fadeIn)));
    }
}
