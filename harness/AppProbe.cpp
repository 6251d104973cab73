/*
 * Lets the script harness read the application's state and steer it. The two Add*State functions
 * append name-value pairs read from the global Game to a dump and add nothing when Game is absent.
 * The added commands put in write faults for the profile folder and raise close signals.
 * RemoveAppCommands takes the commands away and clears any write fault they left set.
 */
#include "harness/AppProbe.h"

#include "app/Globals.h"
#include "app/Notice.h"
#include "app/TExitScreen.h"
#include "app/TGame.h"
#include "app/TIniFile.h"
#include "app/TScreen.h"
#include "gfx/TGameFade.h"
#include "harness/ScriptRunner.h"
#include "platform/CloseSignals.h"
#include "platform/FileAccess.h"
#include "platform/Platform.h"
#include "platform/SdlDisplay.h"
#include "ui/TMousePointer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

void AddCoreState(StateDump::Entries& e) {
    if (!Game) return;
    auto& g = *Game;
    // An empty name stands for no screen; the exit screen is checked first so it always dumps as
    // "exit".
    auto screenName = [](const std::shared_ptr<TScreen>& s) -> std::string {
        if (!s) return "";
        if (s == Game->ExitScreen) return "exit";
        return s->name;
    };
    e.emplace_back("screen", screenName(g.CurrentTScreen));
    e.emplace_back("destination", screenName(g.DestinationTScreen));
    e.emplace_back("fade.active", DumpValue(g.GameFade->Active));
    e.emplace_back("fade.out", DumpValue(g.GameFade->Out));
    e.emplace_back("fade.ratio", DumpValue(static_cast<double>(g.GameFade->Ratio)));
    e.emplace_back("paused", DumpValue(g.Paused));
    e.emplace_back("suspended", DumpValue(g.Suspended));
    e.emplace_back("instantExit", DumpValue(g.InstantExit));
    e.emplace_back("mouse.x", DumpValue(g.Mouse->x));
    e.emplace_back("mouse.y", DumpValue(g.Mouse->y));
    e.emplace_back("flipSync", DumpValue(FlipSync));
    e.emplace_back("ticks", std::to_string(g.TicksRun));
    char credited[32];
    // The credited logic time is printed with three decimals, so dumps compare as text.
    std::snprintf(credited, sizeof credited, "%.3f", g.TicksCredited);
    e.emplace_back("logic.time", credited);
    // Counts that need the platform services dump as 0 or empty when those services are absent.
    e.emplace_back("frames",
                   std::to_string(platform::HasServices() ? platform::Services().display().Presents() : 0));
    e.emplace_back("fullScreen", DumpValue(g.FullScreen));
    e.emplace_back("display.renderer",
                   platform::HasServices() ? platform::Services().display().RendererName() : std::string());
    e.emplace_back("startupStage", DumpValue(StartupStage));
    e.emplace_back("notice", CurrentNotice());
    if (platform::HasServices()) {
        // The pictures the display holds: what screens loaded and have not let go.
        auto& sdl = platform::Services().sdlDisplay();
        e.emplace_back("display.textures", std::to_string(sdl.LiveTextures()));
        // Integer division to kilobytes: 1,500 bytes shows as 1.
        e.emplace_back("display.textureKB", std::to_string(sdl.TextureBytes() / 1024));
        const platform::Letterbox box = sdl.ShownAt();
        e.emplace_back("display.shownAt", std::to_string(box.x) + "," + std::to_string(box.y) + "," +
                                              std::to_string(box.w) + "," + std::to_string(box.h));
    }
    if (platform::HasServices())
        e.emplace_back("memory.resident",
                       std::to_string(platform::Services().system().ProcessMemory() / 1024)); // kilobytes
}

// Every settings field of the application object, and where the settings live.
void AddSettingsState(StateDump::Entries& e) {
    if (!Game) return;
    auto& g = *Game;
    // Each integer setting is dumped under "settings." plus its name, in this table's order.
    const std::pair<const char*, int> ints[] = {
        {"FullScreen", g.FullScreen},
        {"Sound", g.Sound},
        {"Music", g.Music},
        {"Speech", g.Speech},
        {"SoundVolume", g.SoundVolume},
        {"MusicVolume", g.MusicVolume},
        {"SpeechVolume", g.SpeechVolume},
        {"Fade", g.Fade},
        {"Particles", g.Particles},
        {"PortalSplash", g.PortalSplash},
        {"PortalSplash2", g.PortalSplash2},
        {"IntroShow", g.IntroShow},
        {"VSync", g.VSync},
        {"Driver", g.Driver},
        {"FullScreenProcess", g.FullScreenProcess},
        {"FullScreenThread", g.FullScreenThread},
        {"WindowedProcess", g.WindowedProcess},
        {"WindowedThread", g.WindowedThread},
        {"Region", g.Region},
        {"SubRegion", g.SubRegion},
        {"bit", g.bit},
    };
    for (const auto& [name, value] : ints)
        e.emplace_back(std::string("settings.") + name, DumpValue(value));
    e.emplace_back("settings.SoundDriver", g.SoundDriver);
    e.emplace_back("settings.ProfileName", g.ProfileName);
    // The settings file name is stored without its extension; it is empty with no ini object.
    e.emplace_back("settings.file", g.Ini ? g.Ini->FileName + ".ini" : std::string());
    e.emplace_back("paths.SubPath", g.SubPath);
    e.emplace_back("paths.ImagePath", g.ImagePath);
    e.emplace_back("paths.ProfilePath", g.ProfilePath);
}

namespace {
ScriptStep Disk(ScriptCall& call) {
    // The second word picks the mode; a missing word is empty and fails below.
    const std::string how = call.words.size() > 1 ? call.words[1] : "";
    if (how == "ok") {
        platform::SetWriteFault(nullptr);
        return ScriptStep::Done;
    }
    if (how != "full" && how != "locked") {
        call.error = "disk takes full, locked or ok";
        return ScriptStep::Fail;
    }
    // full fails as a full disk and locked as a folder that cannot be written to.
    const int code = how == "full" ? ENOSPC : EACCES;
    platform::SetWriteFault([code](const std::string& path) {
        // The profile folder is read on each write, so the rule follows later changes to it; with
        // no folder no write fails, and paths outside it get 0, which means no fault.
        const std::string folder = Game ? Game->ProfilePath : std::string();
        return !folder.empty() && path.compare(0, folder.size(), folder) == 0 ? code : 0;
    });
    return ScriptStep::Done;
}
ScriptStep Signal(ScriptCall& call) {
    const std::string which = call.words.size() > 1 ? call.words[1] : "";
    if (which != "TERM" && which != "INT") {
        call.error = "signal takes TERM or INT";
        return ScriptStep::Fail;
    }
    // The game's own handling, whether or not the harness was started with it.
    platform::InstallCloseSignals();
    std::raise(which == "TERM" ? SIGTERM : SIGINT);
    return ScriptStep::Done;
}
} // namespace

void AddAppCommands() {
    ScriptRunner::AddCommand("disk", Disk);
    ScriptRunner::AddCommand("signal", Signal);
}

void RemoveAppCommands() {
    ScriptRunner::RemoveCommand("disk");
    ScriptRunner::RemoveCommand("signal");
    // The write fault is cleared as well, so the disk command's effect does not outlast it.
    platform::SetWriteFault(nullptr);
}
