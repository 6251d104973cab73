// The framework keys read once per logic tick: the whole key table, the Ctrl rule of the quit key, the
// sound-driver cycle and Alt+Enter however its two keys arrive.
#include "GameFixture.h"

#include "app/TIniFile.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Records the calls whose effect cannot be seen on a headless machine (renderers and sound drivers).
class TKeyGame : public TGame {
public:
    std::vector<std::string> calls;
    int SetDriver(int driver) override {
        calls.push_back("SetDriver " + std::to_string(driver));
        return 1;
    }
    void ChangeSoundDriver(const std::string& name, int save) override {
        calls.push_back("ChangeSoundDriver " + name + " " + std::to_string(save));
        SoundDriver = name;
    }
};

struct KeyRow {
    const char* name;
    int key;
    bool ctrl; // Ctrl held with the key (the key is held, not released)
    int debug; // the debug panel on
    // Checks the game after the tick; `presented` is the number of frames the tick presented.
    std::function<void(TKeyGame&, long presented)> check;
};

class FrameworkKeys : public GameFixture, public ::testing::WithParamInterface<KeyRow> {
protected:
    std::unique_ptr<TGame> MakeGame() override { return std::make_unique<TKeyGame>(); }
    TKeyGame& G() { return static_cast<TKeyGame&>(*Game); }
    void SetUp() override {
        GameFixture::SetUp();
        StartScreen(std::make_shared<TTestScreen>("keys", false));
        Frame();
        Game->SoundVolume = Game->MusicVolume = Game->SpeechVolume = 50;
        Game->MusicRestart = 0; // music counts as started, so switching it off shows
        Game->Driver = 1;
        Game->SoundDriver = "FreeAudio";
        std::filesystem::remove(Game->SubPath + "inichanged.dat");
    }
    int Press(int key, bool ctrl) {
        if (ctrl) Send(platform::Event::Type::KeyDown, 162);
        Send(platform::Event::Type::KeyDown, key);
        if (!ctrl) Send(platform::Event::Type::KeyUp, key);
        presentsBefore = platform_->display().Presents();
        return Frame();
    }
    bool SettingsMarkedChanged() const { return std::filesystem::exists(Game->SubPath + "inichanged.dat"); }
    long presentsBefore = 0;
};

TEST_P(FrameworkKeys, EachKeyDoesWhatTheTableSays) {
    const auto& row = GetParam();
    Game->Debug = row.debug;
    const int result = Press(row.key, row.ctrl);
    if (row.key == QuitKey && row.ctrl) {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(Game->InstantExit, 1);
    } else {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Game->InstantExit, 0);
    }
    row.check(G(), platform_->display().Presents() - presentsBefore);
}

const KeyRow kKeyTable[] = {
    {"VolumeDown", 189, false, 0,
     [](TKeyGame& g, long) {
         EXPECT_EQ(g.SoundVolume, 40);
         EXPECT_EQ(g.MusicVolume, 40);
         EXPECT_EQ(g.SpeechVolume, 40);
         EXPECT_TRUE(std::filesystem::exists(g.SubPath + "inichanged.dat"));
     }},
    {"VolumeUp", 187, false, 0,
     [](TKeyGame& g, long) {
         EXPECT_EQ(g.SoundVolume, 60);
         EXPECT_EQ(g.MusicVolume, 60);
         EXPECT_EQ(g.SpeechVolume, 60);
     }},
    {"QuitWithCtrl", 88, true, 0, [](TKeyGame&, long) {}},
    {"QuitAlone", 88, false, 0, [](TKeyGame&, long) {}},
    {"FullScreen", 70, false, 0, [](TKeyGame& g, long) { EXPECT_EQ(g.FullScreen, 1); }},
    {"Boss", 66, false, 0,
     [](TKeyGame&, long presented) {
         EXPECT_EQ(presented, 2) << "the minimised window's frame and the tick's";
     }},
    {"NoBossKeyNoExtraFrame", 65, false, 0, [](TKeyGame&, long presented) { EXPECT_EQ(presented, 1); }},
    {"Music", 77, false, 0,
     [](TKeyGame& g, long) {
         EXPECT_EQ(g.Music, 0);
         EXPECT_TRUE(std::filesystem::exists(g.SubPath + "inichanged.dat"));
     }},
    {"Sound", 83, false, 0, [](TKeyGame& g, long) { EXPECT_EQ(g.Sound, 0); }},
    {"Fast", 84, false, 1, [](TKeyGame& g, long) { EXPECT_EQ(g.Fast, 1); }},
    {"FastNeedsDebug", 84, false, 0, [](TKeyGame& g, long) { EXPECT_EQ(g.Fast, 0); }},
    {"SlowMotion", 76, false, 1, [](TKeyGame& g, long) { EXPECT_EQ(g.SlowMotion, 1); }},
    {"SlowMotionNeedsDebug", 76, false, 0, [](TKeyGame& g, long) { EXPECT_EQ(g.SlowMotion, 0); }},
    {"Screenshot", 123, false, 0,
     [](TKeyGame& g, long) {
         int shots = 0;
         for (const auto& e : std::filesystem::directory_iterator(g.SubPath))
             shots += e.path().filename().string().ends_with(" screenshot.png");
         EXPECT_EQ(shots, 1);
     }},
    {"FlipSync", 73, false, 1, [](TKeyGame&, long) { EXPECT_EQ(FlipSync, -1); }},
    {"NoTiming", 78, false, 1, [](TKeyGame& g, long) { EXPECT_EQ(g.NoTiming, 1); }},
    {"VSync", 86, false, 0,
     [](TKeyGame& g, long) {
         EXPECT_EQ(g.VSync, 0);
         EXPECT_EQ(FlipSync, 0);
     }},
    {"Driver", 71, false, 0,
     [](TKeyGame& g, long) { EXPECT_EQ(g.calls, std::vector<std::string>{"SetDriver 0"}); }},
    {"SoundDriver", 72, false, 0,
     [](TKeyGame& g, long) {
         EXPECT_EQ(g.calls, std::vector<std::string>{"ChangeSoundDriver DirectSound 1"});
     }},
    {"Debug", 68, false, 0, [](TKeyGame& g, long) { EXPECT_EQ(g.Debug, 1); }},
};

INSTANTIATE_TEST_SUITE_P(Table, FrameworkKeys, ::testing::ValuesIn(kKeyTable),
                         [](const auto& info) { return std::string(info.param.name); });

using FrameworkKeysOff = FrameworkKeys;

// The game switches the framework keys and the debug key off: none of them acts then.
TEST_F(FrameworkKeysOff, IgnoredKeysDoNothing) {
    Game->IgnoreFrameworkKeys = 1;
    Game->IgnoreDebugKey = 1;
    for (int key : {189, 187, 70, 77, 83, 123, 86, 71, 72, 68}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Press(key, false), 1);
    }
    EXPECT_EQ(Press(88, true), 1);
    EXPECT_EQ(Game->SoundVolume, 50);
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(Game->Sound, 1);
    EXPECT_EQ(Game->VSync, 1);
    EXPECT_EQ(Game->Debug, 0);
    EXPECT_TRUE(G().calls.empty());
    EXPECT_FALSE(SettingsMarkedChanged());
}

// The quit key acts while it is held together with Ctrl, whichever of the two went down first.
TEST_F(FrameworkKeysOff, QuitIsXHeldWithCtrl) {
    Send(platform::Event::Type::KeyDown, QuitKey);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(Frame(), 1);
    Send(platform::Event::Type::KeyDown, 163);
    EXPECT_EQ(Frame(), -1);
}

// One framework key acts per tick: the keys are flushed after each action.
TEST_F(FrameworkKeysOff, KeysAreFlushedAfterEachAction) {
    Send(platform::Event::Type::KeyDown, 189);
    Send(platform::Event::Type::KeyDown, 77);
    Frame();
    EXPECT_EQ(Game->SoundVolume, 40);
    EXPECT_EQ(Game->Music, 1);
}

// A screen that counts the Enter presses and the typed Enters that reach it.
class TEnterScreen : public TTestScreen {
public:
    TEnterScreen() : TTestScreen("enter", false) {}
    int enterHits = 0, typedEnters = 0;
    int Logic() override {
        enterHits += KeyHit(13);
        for (int c = GetChar(); c != 0; c = GetChar())
            typedEnters += c == 13 ? 1 : 0;
        return TTestScreen::Logic();
    }
};

// Counts the full-screen toggles (nothing to see on a headless display).
class TToggleGame : public TGame {
public:
    int toggles = 0;
    int ToggleFullScreen() override {
        toggles++;
        return 1;
    }
};

// One step of a table row: a key going down (+code) or up (-code), typed Enter with Enter's press as the
// window system sends it; 0 ends a frame.
struct AltEnterRow {
    const char* name;
    std::vector<int> steps;
    int toggles;     // full-screen toggles
    int enters;      // Enter presses the screen saw (each would press its highlighted button)
    int typedEnters; // Enters a text field would have read
};

void PrintTo(const AltEnterRow& row, std::ostream* os) {
    *os << row.name;
}

class AltEnter : public GameFixture, public ::testing::WithParamInterface<AltEnterRow> {
protected:
    std::unique_ptr<TGame> MakeGame() override { return std::make_unique<TToggleGame>(); }
};

TEST_P(AltEnter, EnterWithAltHeldTogglesFullScreenAndNeverReachesTheScreen) {
    auto screen = std::make_shared<TEnterScreen>();
    StartScreen(screen);
    Frame();
    screen->enterHits = screen->typedEnters = 0;
    using T = platform::Event::Type;
    for (int step : GetParam().steps) {
        if (step == 0) {
            Frame();
            continue;
        }
        Send(step > 0 ? T::KeyDown : T::KeyUp, std::abs(step));
        if (step == 13) Send(T::KeyChar, 13);
    }
    Frame();
    Frame();
    EXPECT_EQ(static_cast<TToggleGame&>(*Game).toggles, GetParam().toggles);
    EXPECT_EQ(screen->enterHits, GetParam().enters);
    EXPECT_EQ(screen->typedEnters, GetParam().typedEnters);
}

constexpr int kAlt = 164, kAltGr = 165, kEnterKey = 13;
const AltEnterRow kAltEnterTable[] = {
    {"AltThenEnterInOneFrame", {kAlt, kEnterKey, -kEnterKey, -kAlt}, 1, 0, 0},
    {"EnterThenAltInOneFrame", {kEnterKey, -kEnterKey, kAlt, -kAlt}, 1, 0, 0},
    {"EnterHeldThenAltInOneFrame", {kEnterKey, kAlt, -kAlt, -kEnterKey}, 1, 0, 0},
    {"RightAltThenEnter", {kAltGr, kEnterKey, -kEnterKey, -kAltGr}, 1, 0, 0},
    // Alt held from an earlier frame, through the flush of the first toggle, for a second Enter.
    {"AltHeldForTwoEnters", {kAlt, 0, kEnterKey, -kEnterKey, 0, kEnterKey, -kEnterKey, 0, -kAlt}, 2, 0, 0},
    {"AltHeldAcrossFramesThenReleasedWithEnter", {kAlt, 0, 0, kEnterKey, -kAlt, -kEnterKey}, 1, 0, 0},
    // Plain Enters stay Enters.
    {"EnterAlone", {kEnterKey, -kEnterKey}, 0, 1, 1},
    {"AltLetGoInAnEarlierFrame", {kAlt, -kAlt, 0, kEnterKey, -kEnterKey}, 0, 1, 1},
    {"EnterInTheFrameBeforeAlt", {kEnterKey, -kEnterKey, 0, kAlt, -kAlt}, 0, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, AltEnter, ::testing::ValuesIn(kAltEnterTable),
                         [](const auto& info) { return std::string(info.param.name); });

// The window losing the keyboard lets Alt go: its release is sent to another window.
TEST_F(AltEnter, AltIsLetGoWhenTheWindowLosesTheKeyboard) {
    auto screen = std::make_shared<TEnterScreen>();
    StartScreen(screen);
    Frame();
    using T = platform::Event::Type;
    Send(T::KeyDown, kAlt);
    Send(T::Suspend);
    Frame();
    Send(T::Resume);
    Frame();
    Frame();
    Send(T::KeyDown, kEnterKey);
    Send(T::KeyUp, kEnterKey);
    Frame();
    EXPECT_EQ(static_cast<TToggleGame&>(*Game).toggles, 0);
    EXPECT_EQ(screen->enterHits, 1);
}

TEST(SoundDriverKey, CyclesThroughTheDrivers) {
    const std::pair<const char*, const char*> cycle[] = {
        {"FreeAudio", "DirectSound"},
        {"DirectSound", "OpenAL Generic Software"},
        {"OpenAL Generic Software", "FreeAudio"},
        {"None", "FreeAudio"},
        {"Bogus", ""},
    };
    for (const auto& [from, to] : cycle)
        EXPECT_EQ(TGame::NextSoundDriver(from), to) << from;
}

} // namespace
