#pragma once

#include <string>
#include <vector>

// The game program's command line: `dustrunner [--data DIR] [--help] [--version]`.
struct ProgramOptions {
    enum class Action {
        Run,     // start the game
        Help,    // print the usage and end (exit code 0)
        Version, // print the name and version and end (exit code 0)
        Refused, // print `error` and end with kBadArguments
    };
    Action action = Action::Run;
    // The data folder given with --data; empty: the program looks for it itself.
    std::string dataDir;
    // One line naming the argument that was refused (without the program's name).
    std::string error;
};

// The exit code of a refused command line.
constexpr int kBadArguments = 2;

// Reads the arguments after the program's name. The first wrong argument refuses the whole line.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& args);
// The usage text printed by --help.
std::string ProgramUsage();
// "Dustrunner Solitaire 1.0".
std::string ProgramVersion();
