// The application object's settings file, marker files and the clean-exit check.
#include "app/TGame.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/IniHelpers.h"
#include "app/TIniFile.h"
#include "platform/FileAccess.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>

namespace {
// The 23 settings in file order; keys 15 and 20 are text, all others integers. An integer is held to
// [low, high] when read, so that no later screen sizes or indexes anything with a value out of range;
// the settings that nothing uses for a size, an index or a count keep whatever the file says.
constexpr int kSettings = 23;
struct SettingRef {
    const char* key;
    int TGame::*intField;
    std::string TGame::*textField;
    int low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
};
const SettingRef kAll[kSettings] = {
    {"Full Screen", &TGame::FullScreen, nullptr, 0, 1},
    {"Sound", &TGame::Sound, nullptr, 0, 1},
    {"Music", &TGame::Music, nullptr, 0, 1},
    {"Speech", &TGame::Speech, nullptr, 0, 1},
    {"Sound Volume", &TGame::SoundVolume, nullptr, 0, 100},
    {"Music Volume", &TGame::MusicVolume, nullptr, 0, 100},
    {"Speech Volume", &TGame::SpeechVolume, nullptr, 0, 100},
    {"Fade", &TGame::Fade, nullptr, 0, 1},
    {"Particles", &TGame::Particles, nullptr, 0, 100},
    {"Portal Splash", &TGame::PortalSplash, nullptr},
    {"Portal Splash2", &TGame::PortalSplash2, nullptr},
    {"Intro", &TGame::IntroShow, nullptr, 0, 1},
    {"VSync", &TGame::VSync, nullptr, 0, 1},
    {"Driver", &TGame::Driver, nullptr, 0, 1},
    {"Sound Driver", nullptr, &TGame::SoundDriver},
    {"Full Screen Process Priority", &TGame::FullScreenProcess, nullptr, 0, 2},
    {"Full Screen Thread Priority", &TGame::FullScreenThread, nullptr},
    {"Windowed Process Priority", &TGame::WindowedProcess, nullptr, 0, 2},
    {"Windowed Thread Priority", &TGame::WindowedThread, nullptr},
    {"Profile Name", nullptr, &TGame::ProfileName},
    {"Region", &TGame::Region, nullptr},
    {"Sub-Region", &TGame::SubRegion, nullptr},
    {"Bit", &TGame::bit, nullptr, 16, 32},
};

// A colour depth the display knows: 16, 24 or 32 bits.
int ColourDepth(int bits) {
    return bits >= 32 ? 32 : bits >= 24 ? 24 : 16;
}
} // namespace

void TGame::IniFill() {
    if (!Ini) Ini = std::make_shared<TIniFile>();
    Ini->Clear();
    for (const auto& s : kAll)
        Ini->Add(s.key, s.intField ? std::to_string(this->*s.intField) : this->*s.textField);
}

void TGame::IniExtract() {
    if (!Ini) return;
    Ini->ForEach([this](const std::shared_ptr<TIniLine>& line) {
        for (const auto& s : kAll) {
            if (line->Name != UpperCase(s.key)) continue;
            if (s.intField)
                this->*s.intField = std::clamp(IniToInt(line->Value), s.low, s.high);
            else
                this->*s.textField = line->Value;
        }
    });
    bit = ColourDepth(bit);
}

void TGame::IniUpdate(int markChanged) {
    IniFill();
    Ini->Save();
    if (markChanged != 0) platform::WriteWholeFile(MarkerPath("inichanged.dat"), "");
}

std::string TGame::MarkerPath(const std::string& name) const {
    return UseCorrectPath == 1 ? SubPath + name : "data/" + name;
}

std::string TGame::SettingsFileName() const {
    std::string program = platform::Services().system().ProgramName();
    // A debugging build of the program shares the settings of the released one.
    const std::string debug = ".debug";
    if (program.size() > debug.size() &&
        program.compare(program.size() - debug.size(), debug.size(), debug) == 0)
        program.resize(program.size() - debug.size());
    if (UseCorrectPath == 1) return SubPath + program;
    return platform::Services().system().ProgramDir() + program;
}

void TGame::MakeGoodExit() {
    if (!Game) return;
    platform::WriteWholeFile(Game->MarkerPath("GoodExit.dat"), "");
}

void TGame::CheckGoodExit() {
    std::string good = MarkerPath("GoodExit.dat");
    std::string changed = UseCorrectPath == 1 ? SubPath + "inichanged.dat" : "Data/inichanged.dat";
    if (platform::FileExists(good)) {
        platform::DeleteFile(good);
    } else if (platform::FileExists(changed)) {
        std::string ini = SettingsFileName() + ".ini";
        std::string name = IniReadValue(ini, "profile name");
        // One step: the default file replaces the settings file at once (a crash leaves one or the other,
        // never none). Without a default file to copy, the built-in defaults take over.
        if (IniCopyReplacing(DataPrefix + "data/default.ini", ini, "profile name", name) == 0)
            platform::DeleteFile(ini);
        platform::Services().system().MessageBox(kProductName, "Default ini file restored!");
    }
    platform::DeleteFile(changed);
}

void TGame::ParticlesSet(int percent, int save) {
    Particles = std::clamp(percent, 0, 100);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::ParticlesChange(int delta) {
    Particles = std::clamp(Particles + delta, 0, 100);
    IniUpdate(1);
    FixedRateLogic.Init();
}
