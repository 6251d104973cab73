#pragma once

#include "app/GameEntry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The game's start-up options (the seed, the first screen, the game's own objects, ...) and what the
// harness adds to them.
struct HarnessOptions : GameOptions {
    // The data folder (its parent becomes the working folder, as when the program runs beside it).
    std::string dataDir;
    // Root of the per-user data folder for this run.
    std::string home;
    // Frames are drawn only when the script reads their pixels; the game runs as fast as it can.
    bool fast = false;
};

// A command that a game layer adds to the harness, so that the harness needs to know nothing of the game.
// It is called when its line is reached and then once per presented frame for as long as it answers
// Wait; the script waits meanwhile. Fail ends the run with `error` as the message.
enum class ScriptStep { Done, Wait, Fail };
struct ScriptCall {
    const std::vector<std::string>& words; // the command word and its arguments
    int frame = 0;                         // 0 on the first call, then 1, 2, ... (one per frame)
    std::string error;
};
using ScriptCommand = std::function<ScriptStep(ScriptCall&)>;

// What a command can do as the player would: the pointer and its buttons (1 left, 2 right, 3 middle).
void ScriptMouseMove(int x, int y);
void ScriptMouseDown(int x, int y, int button = 1);
void ScriptMouseUp(int x, int y, int button = 1);
// A key pressed and released within one frame, as the `key` command presses it.
void ScriptKeyPress(int code);

// Drives the real game headless from a script, one command per line, on a test clock: every presented
// frame advances the clock by 1000/60 ms and runs the script's commands until one of them waits.
class ScriptRunner {
public:
    // baseDir: where relative file names of the script (shots, dumps) are resolved.
    ScriptRunner(std::vector<std::string> lines, std::string baseDir);

    // Runs the game with the script. Returns 0 only when the script ran to its end and every expect held;
    // otherwise 1 with Message() naming the line.
    int Run(const HarnessOptions& options);
    const std::string& Message() const { return message_; }
    // The exit code the game itself ended with (the program's own exit code for the same run).
    int GameExitCode() const { return gameExitCode_; }

    // Adds (or replaces) a command by its word; RemoveCommand takes it away again.
    static void AddCommand(const std::string& name, ScriptCommand command);
    static void RemoveCommand(const std::string& name);

private:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
        std::string rest; // the text after the command word (for "text")
    };

    void OnFrame();
    // Runs one command; returns false when it makes the script wait.
    bool Execute(const Command& c);
    // One call of the running added command; returns false while it makes the script wait.
    bool Step();
    // Whether the state value `key` equals `expected` (numbers within 0.001); actual gets the value.
    bool StateIs(const Command& c, const std::string& key, const std::string& expected, std::string& actual);
    // One check of a running "until"; false while it makes the script wait.
    bool Until();
    [[noreturn]] void Fail(const Command& c, const std::string& why);
    std::string Path(const std::string& name) const;

    std::vector<Command> commands_;
    std::string baseDir_;
    size_t next_ = 0;
    int waitFrames_ = 0;
    double waitUntil_ = -1;
    bool finished_ = false;
    bool failed_ = false;
    std::string message_;
    int gameExitCode_ = 0;
    // With a first screen of its own, the script begins when that screen starts (not while loading).
    bool waitForFirstScreen_ = false;
    std::vector<Command> pending_;
    // The added command that is running, with the line that started it.
    ScriptCommand running_;
    Command runningLine_;
    int runningFrame_ = 0;
    // A running "until": its line and the test-clock time at which it fails (-1: none runs).
    Command untilLine_;
    double untilDeadline_ = -1;
};

// Reads a script from a file or standard input ("-").
bool ReadScriptLines(const std::string& file, std::vector<std::string>& lines, std::string* error);
