/*
 * Sets up three kinds of test. GameFixture makes a headless platform with a test clock in a fresh
 * temporary home, resets the globals an earlier test may have changed, and installs a fresh
 * application object as Game. Tests then drive it with Frame or RunFor, which advance the test
 * clock before each logic pass, and give it input through the platform's input service.
 * HarnessFixture gives each test a temporary folder and runs script lines through ScriptRunner
 * with its options, keeping the run's message and the game's exit code. DumpedValue reads one
 * string back from a JSON dump a script wrote.
 */
#include "GameFixture.h"

#include "screens/GameSetup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

void GameFixture::SetUp() {
    char tmpl[] = "/tmp/dustrunner-test-XXXXXX";
    home_ = mkdtemp(tmpl);
    platform::PlatformOptions o;
    o.headless = true;
    o.dataHome = home_;
    platform_ = platform::Platform::Create(o);
    // When this fails, SetUp returns here, so no services are installed and clock_ stays null.
    ASSERT_TRUE(platform_);
    platform::InstallServices(platform_.get());
    // The test clock comes from the platform, so Frame and RunFor advance the same clock the game
    // reads.
    clock_ = platform_->testClock();
    ScreenWidth = 800;
    ScreenHeight = 600;
    FlipSync = 1;
    StartupStage = 0;
    // Whatever an earlier test left behind: errors are raised, not shown, and keys come from the events.
    ErrorsOnScreen = 0;
    UsePlatformInput = 0;
    FlushKeys();
    // MakeGame is virtual, so a derived fixture can supply its own object. The global Game only
    // borrows it; game_ owns it.
    game_ = MakeGame();
    Game = game_.get();
    Game->FullScreen = 0;
    Game->SetSubPathWrapper(kSharedSubPath);
    Game->Init(0);
    Game->GraphicsCreate();
    Game->FixedRateLogic.Init();
}

void GameFixture::TearDown() {
    // This runs in reverse order. Game is cleared before the object it points to is destroyed, and
    // the services are uninstalled before their platform goes.
    Game = nullptr;
    game_.reset();
    platform::InstallServices(nullptr);
    platform_.reset();
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
}

void GameFixture::StartScreen(const std::shared_ptr<TScreen>& s) {
    s->Load();
    s->Start();
    // Init is called again after the screen's Load and Start, as at the end of SetUp, so the next
    // Frame's logic counts from here.
    Game->FixedRateLogic.Init();
}

// The clock moves first, so the logic loop sees the time pass. Drawing is skipped when the loop
// returns -1, the same value that ends RunFor.
int GameFixture::Frame(double ms) {
    clock_->Advance(ms);
    int r = Game->MainLogicLoop();
    if (r != -1) Game->ScreenDraw();
    return r;
}

void GameFixture::RunFor(double ms) {
    // Each frame adds a whole default frame, so the clock can pass end. From time t, RunFor(20)
    // runs two frames and stops at t + 33.33.
    double end = clock_->Millis() + ms;
    while (clock_->Millis() < end && Frame() != -1) {
    }
}

void GameFixture::Send(platform::Event::Type type, int data, int x, int y) {
    platform::Event e;
    e.type = type;
    e.data = data;
    e.x = x;
    e.y = y;
    // The event is queued in the input service; nothing runs until the next Frame.
    platform::Services().input().Inject(e);
}

void GameFixture::Key(int code) {
    Send(platform::Event::Type::KeyDown, code);
    // Down and up are both queued before any frame, so a single logic pass can see the whole key
    // press.
    Send(platform::Event::Type::KeyUp, code);
}

void GameFixture::Click(int x, int y, int button) {
    // The move comes first, so the press and release happen at (x, y).
    Send(platform::Event::Type::MouseMove, 0, x, y);
    Send(platform::Event::Type::MouseDown, button, x, y);
    Send(platform::Event::Type::MouseUp, button, x, y);
}

void HarnessFixture::SetUp() {
    char tmpl[] = "/tmp/dustrunner-harness-XXXXXX";
    dir_ = mkdtemp(tmpl);
    // The per-user data sits under the run's folder, so TearDown's single remove_all clears the
    // shots, the dumps and the profile.
    options_.home = dir_ + "/home";
    options_.frameworkOnly = true;
}

void HarnessFixture::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

int HarnessFixture::Run(std::vector<std::string> lines) {
    ScriptRunner runner(std::move(lines), dir_);
    int code = runner.Run(options_);
    // Both are copied before the runner goes out of scope.
    message_ = runner.Message();
    lastExitCode_ = runner.GameExitCode();
    return code;
}

int HarnessFixture::RunScript(const std::string& name) {
    std::vector<std::string> lines;
    std::string error;
    // When the file cannot be read, the script is not run: the call returns 1 with the reader's
    // error in message_.
    if (!ReadScriptLines(std::string(DUSTRUNNER_TESTS_DIR) + "/" + name, lines, &error)) {
        message_ = error;
        return 1;
    }
    return Run(std::move(lines));
}

void HarnessFixture::Keep(const std::string& shot) const {
    std::error_code ec;
    std::filesystem::copy_file(dir_ + "/" + shot, std::string(DUSTRUNNER_KEEP_DIR) + "/" + shot,
                               std::filesystem::copy_options::overwrite_existing, ec);
    // A failed copy is reported as a non-fatal expectation, so the test goes on.
    EXPECT_FALSE(ec) << "cannot keep " << shot << ": " << ec.message();
}

void HarnessFixture::UseWholeGame(const std::string& dataDir, unsigned seed) {
    options_.frameworkOnly = false;
    options_.dataDir = dataDir;
    options_.seedSet = true;
    options_.seed = seed;
    // Frames are drawn only when a script reads their pixels: the game plays as with every frame drawn.
    options_.fast = true;
    // InstallGame is handed the options only after every field above is set.
    InstallGame(options_);
}

std::string HarnessFixture::ReadText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string HarnessFixture::DumpedValue(const std::string& file, const std::string& key) {
    // Only the first match of `"key": "` counts. For example, `"hp": "3, 4"` gives `3, 4`.
    const std::string text = ReadText(file), marker = "\"" + key + "\": \"";
    const auto at = text.find(marker);
    if (at == std::string::npos) return "<missing>";
    // The value runs to its closing quote; commas and spaces are part of it.
    std::string value;
    for (auto i = at + marker.size(); i < text.size() && text[i] != '"'; i++) {
        // A backslash followed by any character other than u keeps that character, so \" adds a
        // quote without ending the value. A backslash as the last character is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            i++;
            // A control character is written as \u and four hex digits.
            if (text[i] == 'u' && i + 4 < text.size()) {
                value += static_cast<char>(std::stoi(text.substr(i + 1, 4), nullptr, 16));
                i += 4;
                continue;
            }
        }
        value += text[i];
    }
    return value;
}
