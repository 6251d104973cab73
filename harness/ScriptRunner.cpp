/*
 * Runs a line-based test script against the headless game. The constructor splits the script's
 * lines into words. Run creates the platform and installs a present hook that advances the test
 * clock by one frame and then calls OnFrame. OnFrame first honours any frame count, clock
 * deadline, running until or added command left from earlier frames. It then executes queued and
 * script commands through Execute until one of them asks to wait. Input commands inject platform
 * events, checks read StateDump values, and Fail records the line and ends the game; commands
 * added with AddCommand live in one map shared by every runner.
 */
#include "harness/ScriptRunner.h"

#include "app/GameEntry.h"
#include "app/GameError.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "harness/AudioProbe.h"
#include "harness/ProbeHelpers.h"
#include "harness/Probes.h"
#include "harness/StateDump.h"
#include "platform/ImageCodec.h"
#include "platform/KeyCodes.h"
#include "platform/PathResolver.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlInput.h"
#include "platform/TestClock.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// One frame at 60 per second, 16.666... ms; each presented frame moves the test clock by exactly
// this much.
constexpr double kFrameMs = 1000.0 / 60.0;

// A missing button word means the left button; -1 marks an unknown name, which the caller turns
// into a Fail.
int ButtonFromName(const std::string& name) {
    if (name.empty() || name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 3;
    return -1;
}

void Inject(platform::Event::Type type, int data, int x = 0, int y = 0) {
    platform::Event e;
    e.type = type;
    e.data = data;
    e.x = x;
    e.y = y;
    platform::Services().input().Inject(e);
}

// A function-local static, so commands can be added from any initialisation order before a runner
// exists.
std::map<std::string, ScriptCommand>& AddedCommands() {
    static std::map<std::string, ScriptCommand> commands;
    return commands;
}

} // namespace

void ScriptMouseMove(int x, int y) {
    Inject(platform::Event::Type::MouseMove, 0, x, y);
}

void ScriptMouseDown(int x, int y, int button) {
    ScriptMouseMove(x, y);
    Inject(platform::Event::Type::MouseDown, button, x, y);
}

void ScriptMouseUp(int x, int y, int button) {
    ScriptMouseMove(x, y);
    Inject(platform::Event::Type::MouseUp, button, x, y);
}

// Backspace and Enter also arrive as a KeyChar between the down and the up, as typed characters do
// through 'text'.
void ScriptKeyPress(int code) {
    Inject(platform::Event::Type::KeyDown, code);
    if (code == platform::vk::Backspace || code == platform::vk::Enter)
        Inject(platform::Event::Type::KeyChar, code);
    Inject(platform::Event::Type::KeyUp, code);
}

void ScriptRunner::AddCommand(const std::string& name, ScriptCommand command) {
    AddedCommands()[name] = std::move(command);
}

void ScriptRunner::RemoveCommand(const std::string& name) {
    AddedCommands().erase(name);
}

// "-" reads standard input. Lines are appended to `lines`, and a trailing '\r' is dropped so
// scripts saved with CRLF endings split into the same words.
bool ReadScriptLines(const std::string& file, std::vector<std::string>& lines, std::string* error) {
    std::istream* in = &std::cin;
    std::ifstream f;
    if (file != "-") {
        f.open(file);
        if (!f) {
            if (error) *error = "cannot open script " + file;
            return false;
        }
        in = &f;
    }
    std::string line;
    while (std::getline(*in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

ScriptRunner::ScriptRunner(std::vector<std::string> lines, std::string baseDir)
    : baseDir_(std::move(baseDir)) {
    // Line numbers count every line from 1, blank and comment ones included, so failure messages
    // point at the script file as written.
    for (size_t i = 0; i < lines.size(); i++) {
        std::string text = lines[i];
        auto hash = text.find('#');
        Command c;
        c.line = static_cast<int>(i + 1);
        // Words end at the first '#', so "click 10 20 # ok" yields three words.
        std::istringstream ws(hash == std::string::npos ? text : text.substr(0, hash));
        std::string w;
        while (ws >> w)
            c.words.push_back(w);
        if (c.words.empty()) continue;
        if (c.words[0] == "text") {
            // "text" takes the rest of the line as typed, '#' included.
            auto pos = text.find("text") + 4;
            // The single character after the word "text" is skipped as its separator. For example,
            // "text hi # there" gives rest "hi # there".
            c.rest = pos < text.size() ? text.substr(pos + 1) : "";
        }
        commands_.push_back(c);
    }
}

std::string ScriptRunner::Path(const std::string& name) const {
    fs::path p(name);
    // Relative names resolve against baseDir_, absolute ones pass unchanged.
    return p.is_absolute() ? name : (fs::path(baseDir_) / p).string();
}

void ScriptRunner::Fail(const Command& c, const std::string& why) {
    failed_ = true;
    finished_ = true;
    message_ = "line " + std::to_string(c.line) + ": " + why;
    GameEnd();
}

int ScriptRunner::Run(const HarnessOptions& options) {
    platform::PlatformOptions po;
    // Headless with a test clock: time only moves when the present hook advances it.
    po.headless = true;
    po.dataHome = options.home;
    po.programName = "dustrunner";
    std::string error;
    auto p = platform::Platform::Create(po, &error);
    if (!p) {
        message_ = error;
        return 1;
    }
    std::error_code ec;
    fs::path oldCwd = fs::current_path(ec);
    if (!options.dataDir.empty()) {
        fs::path data = fs::absolute(options.dataDir, ec);
        // The working folder becomes the data folder's parent, and is restored after the game
        // returns.
        fs::current_path(data.parent_path(), ec);
        if (ec) {
            message_ = "cannot use data folder " + options.dataDir;
            return 1;
        }
        // The folder may bear any name (an installed one does): "data/..." leads into it.
        platform::Paths().SetDataFolder(data.lexically_normal().string());
    }
    auto* clock = p->testClock();
    p->sdlDisplay().SetDrawOnDemand(options.fast);
    // The script advances only on presented frames: each present first moves the clock, then runs
    // the script's next steps.
    p->sdlDisplay().SetPresentHook([this, clock] {
        clock->Advance(kFrameMs);
        OnFrame();
    });

    waitForFirstScreen_ = static_cast<bool>(options.firstScreen);
    // The state values and commands of the whole game only where it runs, the framework's always.
    AddProbes(static_cast<bool>(options.createGame));
    int code = RunGame(*p, options);
    RemoveProbes();
    gameExitCode_ = code;
    p->sdlDisplay().SetPresentHook(nullptr);
    platform::Paths().SetDataFolder("");
    fs::current_path(oldCwd, ec);

    if (failed_) return 1;
    if (LastRunWasSecondCopy()) {
        message_ = "another copy of the game is running with the same data folder";
        return 1;
    }
    // A game that ends by itself while the script waits in its last command has run the whole script.
    bool endedDuringLastWait = !LastRunHadFatalError() && next_ == commands_.size() && pending_.empty();
    if (!finished_ && !endedDuringLastWait) {
        // Names the first line not yet taken, so the message shows how far the script got.
        std::string at = next_ < commands_.size() ? "line " + std::to_string(commands_[next_].line)
                                                  : "the end of the script";
        message_ = "the game ended before " + at;
        if (LastRunHadFatalError()) message_ += " (" + LastFatalMessage() + ")";
        return 1;
    }
    // Any non-zero game exit code fails the run, even when every script line passed.
    return code == 0 ? 0 : 1;
}

void ScriptRunner::OnFrame() {
    if (finished_) return;
    // With a first screen of its own, no command runs until that screen has loaded.
    if (waitForFirstScreen_ && !StartUpLoaded()) return;
    // With "frames 3" set on frame F, frames F+1 and F+2 return here and F+3 goes on to the next
    // command.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    if (waitUntil_ >= 0) {
        // The clock moves in thirds of milliseconds: a wait that ends on a frame ends on that frame,
        // whatever the rounding of the clock's sum so far.
        if (platform::Services().clock().Millis() < waitUntil_ - 1e-6) return;
        waitUntil_ = -1;
    }
    // A running until is checked each frame and holds every later command until it holds or times
    // out.
    if (untilDeadline_ >= 0 && !Until()) return;
    if (running_ && !Step()) return;
    for (;;) {
        Command c;
        // Queued releases (from click and windowclick) run before the next script line, so a
        // click's up always precedes the following command.
        if (!pending_.empty()) {
            c = pending_.front();
            pending_.erase(pending_.begin());
        } else if (next_ < commands_.size()) {
            c = commands_[next_++];
        } else {
            finished_ = true;
            // A fatal error still on the screen at the script's end fails the run as an answered one does:
            // no clean exit.
            if (LastRunHadFatalError()) {
                failed_ = true;
                message_ = "the script ended with a fatal error on the screen (" + LastFatalMessage() + ")";
                // Throws instead of calling GameEnd, so the run ends with the fatal exit code
                // rather than a normal end.
                throw GameExit{kFatalExit};
            }
            GameEnd();
        }
        // Commands run in a chain within this frame until one returns false to wait.
        if (!Execute(c)) return;
    }
}

bool ScriptRunner::Execute(const Command& c) {
    using T = platform::Event::Type;
    const auto& w = c.words;
    const std::string& cmd = w[0];
    // Missing arguments read as "", which needInt rejects and ButtonFromName maps to the left
    // button.
    auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
    auto needInt = [&](size_t i) {
        int v = 0;
        // Fail is declared noreturn, so an unparsable argument never reaches the code after
        // needInt.
        if (!ParseWhole(arg(i), v)) Fail(c, "'" + cmd + "' needs a whole number, got '" + arg(i) + "'");
        return v;
    };

    if (cmd == "frames") {
        int n = needInt(1);
        // "frames 0" or a negative count waits for nothing and the next command runs in the same
        // frame.
        if (n <= 0) return true;
        waitFrames_ = n;
        return false;
    }
    if (cmd == "wait") {
        int ms = needInt(1);
        // The deadline is on the test clock. For example, "wait 50" at 100 ms sets 150: frames at
        // 116.67 and 133.33 return, and the frame at 150.0 resumes.
        waitUntil_ = platform::Services().clock().Millis() + ms;
        // A time wait replaces any frame count left from an earlier command.
        waitFrames_ = 0;
        return false;
    }
    if (cmd == "seed") {
        // From here on the game draws the numbers it would draw after --seed N: a script can make a
        // deal or a mini-game the same whatever ran before it.
        platform::Rng().Seed(static_cast<unsigned>(needInt(1)));
        return true;
    }
    if (cmd == "move") {
        Inject(T::MouseMove, 0, needInt(1), needInt(2));
        return true;
    }
    if (cmd == "down" || cmd == "up" || cmd == "click") {
        int x = needInt(1), y = needInt(2);
        int b = ButtonFromName(arg(3));
        if (b < 0) Fail(c, "unknown mouse button '" + arg(3) + "'");
        Inject(T::MouseMove, 0, x, y);
        Inject(cmd == "up" ? T::MouseUp : T::MouseDown, b, x, y);
        // The press goes out now; a copy of this line reworded as "up" is queued and the script
        // waits one frame, so press and release land on separate frames.
        if (cmd == "click") {
            Command up = c;
            up.words[0] = "up";
            pending_.push_back(up);
            waitFrames_ = 1;
            return false;
        }
        return true;
    }
    if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
        int code = platform::KeyCodeFromName(arg(1));
        if (code < 0) Fail(c, "unknown key '" + arg(1) + "'");
        if (cmd == "key") {
            ScriptKeyPress(code);
        } else {
            Inject(cmd == "keydown" ? T::KeyDown : T::KeyUp, code);
        }
        return true;
    }
    if (cmd == "text") {
        for (char32_t cp : platform::DecodeUtf8(c.rest))
            Inject(T::KeyChar, static_cast<int>(cp));
        return true;
    }
    if (cmd == "focus") {
        if (arg(1) == "lost")
            Inject(T::Suspend, 0);
        else if (arg(1) == "gained")
            Inject(T::Resume, 0);
        else
            Fail(c, "focus takes 'lost' or 'gained'");
        return true;
    }
    if (cmd == "close") {
        Inject(T::Terminate, 0);
        return true;
    }
    if (cmd == "kill") {
        // Flushes every open output stream, then ends the process at once with code 0, skipping
        // destructors and exit handlers.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    if (cmd == "shot") {
        platform::Pixmap frame;
        std::string error;
        // Saves the game's own frame; windowshot saves the window instead.
        if (!platform::Services().display().ReadPixels(frame)) Fail(c, "cannot read the frame");
        if (!platform::SavePng(Path(arg(1)), frame, &error)) Fail(c, "cannot save " + arg(1) + ": " + error);
        return true;
    }
    if (cmd == "window") {
        // A full-screen game goes back to a window first, as the player would before dragging its border.
        if (Game && Game->FullScreen == 1) Game->ToggleFullScreen();
        platform::Services().sdlDisplay().ResizeWindow(needInt(1), needInt(2));
        return true;
    }
    if (cmd == "windowmove" || cmd == "windowdown" || cmd == "windowup" || cmd == "windowclick") {
        // A point of the window, mapped to the logical screen through the letterbox as a real pointer is.
        const int x = needInt(1), y = needInt(2);
        platform::SdlInput::PushWindowMouse(x, y, 0, false);
        if (cmd != "windowmove") platform::SdlInput::PushWindowMouse(x, y, 1, cmd != "windowup");
        if (cmd == "windowclick") {
            // As with click: the release is queued as a "windowup" for the next frame.
            Command up = c;
            up.words[0] = "windowup";
            pending_.push_back(up);
            waitFrames_ = 1;
            return false;
        }
        return true;
    }
    if (cmd == "windowshot") {
        platform::Pixmap window;
        std::string error;
        if (!platform::Services().sdlDisplay().ReadWindow(window)) Fail(c, "cannot read the window");
        if (!platform::SavePng(Path(arg(1)), window, &error)) Fail(c, "cannot save " + arg(1) + ": " + error);
        return true;
    }
    if (cmd == "dump") {
        std::ofstream out(Path(arg(1)), std::ios::binary);
        // The file is written even when the game has no providers; it then holds an empty JSON
        // object.
        out << StateDump::ToJson(StateDump::Collect());
        if (!out) Fail(c, "cannot write " + arg(1));
        return true;
    }
    if (cmd == "sounds") {
        std::ofstream out(Path(arg(1)), std::ios::binary);
        out << TakeSoundsStarted();
        if (!out) Fail(c, "cannot write " + arg(1));
        return true;
    }
    if (cmd == "expect") {
        if (w.size() < 3) Fail(c, "expect needs a key and a value");
        std::string expected = w[2];
        // Words after the key are joined with single spaces, so "expect a Hello   world" compares
        // against "Hello world".
        for (size_t i = 3; i < w.size(); i++)
            expected += " " + w[i];
        std::string actual;
        if (!StateIs(c, w[1], expected, actual))
            Fail(c, "expected " + w[1] + " = '" + expected + "', got '" + actual + "'");
        return true;
    }
    if (cmd == "print") {
        auto state = StateDump::Collect();
        std::string line;
        for (size_t i = 1; i < w.size(); i++) {
            bool found = false;
            std::string value = StateDump::Lookup(state, w[i], &found);
            if (!found) Fail(c, "no state value '" + w[i] + "'");
            line += (i > 1 ? " " : "") + w[i] + "=" + value;
        }
        std::printf("%s\n", line.c_str());
        // Flushed at once so a process reading the output sees each line while the game still
        // runs.
        std::fflush(stdout);
        return true;
    }
    if (cmd == "when") {
        if (w.size() < 4) Fail(c, "when needs a key, a value and a command");
        std::string actual;
        // A false condition skips the command silently; when the condition holds, the command
        // words after the value run on this line and their result decides any wait.
        if (!StateIs(c, w[1], w[2], actual)) return true;
        Command sub = c;
        sub.words.assign(w.begin() + 3, w.end());
        return Execute(sub);
    }
    if (cmd == "until") {
        if (w.size() < 3 || w.size() > 4) Fail(c, "until needs a key, a value and at most a time");
        // Without a time, until gives up after 60000 ms of test-clock time.
        int ms = w.size() == 4 ? needInt(3) : 60000;
        untilLine_ = c;
        untilDeadline_ = platform::Services().clock().Millis() + ms;
        // Checked once right away, so a condition already true costs no frame.
        return Until();
    }
    auto added = AddedCommands().find(cmd);
    // Words matched by no built-in command look up the added ones; an unknown word fails the run.
    if (added == AddedCommands().end()) Fail(c, "unknown command '" + cmd + "'");
    running_ = added->second;
    runningLine_ = c;
    // The added command gets frame 0 on this call and the next number on each later frame.
    runningFrame_ = 0;
    return Step();
}

bool ScriptRunner::StateIs(const Command& c, const std::string& key, const std::string& expected,
                           std::string& actual) {
    bool found = false;
    actual = StateDump::Lookup(StateDump::Collect(), key, &found);
    if (!found) Fail(c, "no state value '" + key + "'");
    double a, b;
    // Two values that both parse as numbers match within 0.001, so "1" equals "1.0" and "0.5"
    // equals "0.5004"; otherwise the strings must match exactly.
    return (ParseNumber(actual, a) && ParseNumber(expected, b)) ? std::fabs(a - b) < 1e-3
                                                                : actual == expected;
}

bool ScriptRunner::Until() {
    const auto& w = untilLine_.words;
    std::string actual;
    if (StateIs(untilLine_, w[1], w[2], actual)) {
        untilDeadline_ = -1;
        return true;
    }
    // The deadline is exclusive, so the check on the frame landing exactly on it still gets one
    // more chance.
    if (platform::Services().clock().Millis() > untilDeadline_)
        Fail(untilLine_, w[1] + " did not become '" + w[2] + "' in time, it is '" + actual + "'");
    return false;
}

bool ScriptRunner::Step() {
    // runningFrame_ counts calls: 0 on the call from Execute, then one more per frame.
    ScriptCall call{runningLine_.words, runningFrame_++, {}};
    ScriptStep step = running_(call);
    if (step == ScriptStep::Wait) return false;
    // Done and Fail both end the command; only Fail also ends the run with the command's own error
    // text.
    running_ = nullptr;
    if (step == ScriptStep::Fail) Fail(runningLine_, call.error);
    return true;
}
