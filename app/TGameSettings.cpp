// The application object's settings file, marker files and the clean-exit check.
#include "app/TGame.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/IniHelpers.h"
#include "app/TIniFile.h"
#include "platform/FileAccess.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {
// The 23 settings in file order; keys 15 and 20 are text, all others integers.
constexpr int kSettings = 23;
struct SettingRef {
    const char* key;
    int TGame::*intField;
    std::string TGame::*textField;
};
const SettingRef kAll[kSettings] = {
    {"Full Screen", &TGame::FullScreen, nullptr},
    {"Sound", &TGame::Sound, nullptr},
    {"Music", &TGame::Music, nullptr},
    {"Speech", &TGame::Speech, nullptr},
    {"Sound Volume", &TGame::SoundVolume, nullptr},
    {"Music Volume", &TGame::MusicVolume, nullptr},
    {"Speech Volume", &TGame::SpeechVolume, nullptr},
    {"Fade", &TGame::Fade, nullptr},
    {"Particles", &TGame::Particles, nullptr},
    {"Portal Splash", &TGame::PortalSplash, nullptr},
    {"Portal Splash2", &TGame::PortalSplash2, nullptr},
    {"Intro", &TGame::IntroShow, nullptr},
    {"VSync", &TGame::VSync, nullptr},
    {"Driver", &TGame::Driver, nullptr},
    {"Sound Driver", nullptr, &TGame::SoundDriver},
    {"Full Screen Process Priority", &TGame::FullScreenProcess, nullptr},
    {"Full Screen Thread Priority", &TGame::FullScreenThread, nullptr},
    {"Windowed Process Priority", &TGame::WindowedProcess, nullptr},
    {"Windowed Thread Priority", &TGame::WindowedThread, nullptr},
    {"Profile Name", nullptr, &TGame::ProfileName},
    {"Region", &TGame::Region, nullptr},
    {"Sub-Region", &TGame::SubRegion, nullptr},
    {"Bit", &TGame::bit, nullptr},
};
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
                this->*s.intField = IniToInt(line->Value);
            else
                this->*s.textField = line->Value;
        }
    });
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
        platform::DeleteFile(ini);
        IniCopyReplacing(DataPrefix + "data/default.ini", ini, "profile name", name);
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
