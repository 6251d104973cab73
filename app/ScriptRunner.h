#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TScreen;

struct HarnessOptions {
    // The data folder (its parent becomes the working folder, as when the program runs beside it).
    std::string dataDir;
    // Root of the per-user data folder for this run.
    std::string home;
    bool seedSet = false;
    unsigned seed = 0;
    bool noSplash = false;
    std::function<std::shared_ptr<TScreen>()> firstScreen;
    std::function<void()> beforeDisplay;
    // Runs the framework without the game's own assets (fonts); for framework tests without a data folder.
    bool frameworkOnly = false;
};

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

private:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
        std::string rest; // the text after the command word (for "text")
    };

    void OnFrame();
    // Runs one command; returns false when it makes the script wait.
    bool Execute(const Command& c);
    void Fail(const Command& c, const std::string& why);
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
    std::vector<Command> pending_;
};

// Reads a script from a file or standard input ("-").
bool ReadScriptLines(const std::string& file, std::vector<std::string>& lines, std::string* error);
