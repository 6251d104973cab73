#pragma once

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "gfx/TGameFade.h"
#include "harness/ScriptRunner.h"
#include "platform/Platform.h"
#include "platform/TestClock.h"
#include "ui/TMousePointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A screen that counts what the framework does to it.
class TTestScreen : public TScreen {
public:
    explicit TTestScreen(std::string screenName, bool fadeIn = true) : fadeIn_(fadeIn) {
        name = std::move(screenName);
    }
    int loads = 0, starts = 0, coreStarts = 0, kills = 0, logics = 0, postFadeIns = 0, escapeHitsSeen = 0;
    std::vector<float> deltas;
    // Where Escape leads (exit when empty). Not owned: two screens may lead to each other.
    std::weak_ptr<TScreen> escTarget;
    int escFade = 0;
    bool ignoreEscape = false;

    void Load() override { loads++; }
    void Start() override {
        starts++;
        TScreen::Start();
        if (ignoreEscape) Game->IgnoreEscapeKey = 1;
        if (fadeIn_) Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
    }
    void CoreStart() override {
        coreStarts++;
        TScreen::CoreStart();
    }
    void Kill() override {
        kills++;
        TScreen::Kill();
    }
    int Logic() override {
        logics++;
        deltas.push_back(LogicDelta);
        if (KeyHit(27)) escapeHitsSeen++;
        return 0;
    }
    void PostFadeIn() override { postFadeIns++; }
    int SetEscDestination() override {
        auto target = escTarget.lock();
        if (!target) return TScreen::SetEscDestination();
        Game->DestinationTScreen = target;
        return escFade;
    }

private:
    bool fadeIn_;
};

// A headless platform and a fresh application object, without the entry sequence.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The application object the fixture runs (a test may record what the framework calls on it).
    virtual std::unique_ptr<TGame> MakeGame() { return std::make_unique<TGame>(); }

    // Makes the screen current as the entry sequence does (Load, Start).
    void StartScreen(const std::shared_ptr<TScreen>& s);
    // Runs one frame: the logic for `ms` milliseconds of clock, then drawing.
    int Frame(double ms = 1000.0 / 60.0);
    // Runs frames until `ms` milliseconds have passed.
    void RunFor(double ms);
    void Key(int code);
    void Click(int x, int y, int button = 1);
    void Send(platform::Event::Type type, int data = 0, int x = 0, int y = 0);

    std::string home_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<TGame> game_;
    platform::TestClock* clock_ = nullptr;
};

// The script harness on the real game, framework only, with a fresh per-user data folder under a fresh
// temporary folder (dir_), where the script's shots and dumps go too.
class HarnessFixture : public ::testing::Test {
public:
    // The whole text of a file ("" when it cannot be read).
    static std::string ReadText(const std::string& file);
    // A value of a state dump written by "dump" (a JSON object of strings), unescaped; "<missing>" when the
    // dump holds no such key.
    static std::string DumpedValue(const std::string& file, const std::string& key);

protected:
    void SetUp() override;
    void TearDown() override;
    // The whole game on the data folder (its fonts, assets, screens and harness commands) instead of the
    // framework alone, with the random generator seeded, fast (frames drawn only when the script reads them).
    void UseWholeGame(const std::string& dataDir, unsigned seed);
    // Runs the script; Message() of the run is kept in message_.
    int Run(std::vector<std::string> lines);
    // Runs the script file `name` of the tests' folder ("cards/stage-one-round.txt").
    int RunScript(const std::string& name);
    // Copies the picture `shot` that a script wrote into the run's folder to the build folder, where it is
    // kept for looking at.
    void Keep(const std::string& shot) const;

    std::string dir_;
    std::string message_;
    int lastExitCode_ = 0; // what the game's run returned (the program's exit code)
    HarnessOptions options_;
};
