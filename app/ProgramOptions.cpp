/*
 * Parses the command line into ProgramOptions and builds the usage and version texts. Parsing
 * walks the arguments once, recording --help and --version as flags and taking --data either from
 * the next argument or after "=". The first unknown option or bare argument returns at once with
 * Action::Refused and its message.
 */
#include "app/ProgramOptions.h"

#include "app/GameEntry.h"

#ifndef DUSTRUNNER_VERSION
#define DUSTRUNNER_VERSION "1.0"
#endif

ProgramOptions ParseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions o;
    // Returns a copy of o, so each refusal is a single return statement; a dataDir set earlier
    // stays in the refused result.
    auto refuse = [&o](std::string why) {
        o.action = ProgramOptions::Action::Refused;
        o.error = std::move(why);
        return o;
    };
    bool help = false, version = false;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--data" || a.rfind("--data=", 0) == 0) {
            std::string dir;
            if (a == "--data") {
                // A trailing "--data" has no folder after it; "--data=" leaves dir empty and is
                // refused just below.
                if (i + 1 >= args.size()) return refuse("option '--data' needs a folder");
                dir = args[++i];
            } else {
                dir = a.substr(7);
            }
            if (dir.empty()) return refuse("option '--data' needs a folder");
            o.dataDir = dir;
        } else if (!a.empty() && a[0] == '-') {
            return refuse("unknown option '" + a + "'");
        } else {
            return refuse("unexpected argument '" + a + "'");
        }
    }
    // Asking for help wins over everything else on the line.
    if (help)
        o.action = ProgramOptions::Action::Help;
    else if (version)
        o.action = ProgramOptions::Action::Version;
    // The flags are only weighed after the whole line parsed: "--help -x" is refused, while
    // "--version --data d" gives Version with dataDir d.
    return o;
}

std::string ProgramUsage() {
    return "usage: dustrunner [--data DIR] [--help] [--version]\n"
           "Starts " +
           std::string(kProductName) +
           ", a Wild-West golf solitaire.\n"
           "\n"
           "  --data DIR   read the game's data from DIR instead of looking for it: first the folder\n"
           "               \"data\" beside the program, then share/dustrunner-solitaire of its install\n"
           "               prefix\n"
           "  --help       print this text and end\n"
           "  --version    print the name and version and end\n"
           "\n"
           "Settings, profiles, the error log and screenshots are kept in\n"
           "$XDG_DATA_HOME/" +
           std::string(kSharedSubPath) + " (by default under ~/.local/share).\n";
}

std::string ProgramVersion() {
    return std::string(kProductName) + " " + DUSTRUNNER_VERSION;
}
