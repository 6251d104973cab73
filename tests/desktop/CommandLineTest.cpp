// The game program's command line, as parsed and as a player meets it in a terminal.
#include "Process.h"

#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Action = ProgramOptions::Action;

TEST(ProgramOptionsTest, ReadsTheLine) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string dataDir;
        std::string error;
    };
    // Any unknown option or stray argument refuses the whole line even after --help; --data is
    // read both as two words and with '=', an empty folder is refused, and the folder is kept when
    // --version is also given.
    const Case cases[] = {
        {{}, Action::Run, "", ""},
        {{"--data", "/opt/dr"}, Action::Run, "/opt/dr", ""},
        {{"--data=rel/dir"}, Action::Run, "rel/dir", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"--version", "--help"}, Action::Help, "", ""},
        {{"--data", "x", "--version"}, Action::Version, "x", ""},
        {{"--fullscreen"}, Action::Refused, "", "unknown option '--fullscreen'"},
        {{"--help", "-x"}, Action::Refused, "", "unknown option '-x'"},
        {{"save.dat"}, Action::Refused, "", "unexpected argument 'save.dat'"},
        {{"--data"}, Action::Refused, "", "option '--data' needs a folder"},
        {{"--data="}, Action::Refused, "", "option '--data' needs a folder"},
    };
    for (const auto& c : cases) {
        // The arguments are joined only to label a failing case through SCOPED_TRACE.
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const ProgramOptions o = ParseProgramOptions(c.args);
        EXPECT_EQ(o.action, c.action);
        EXPECT_EQ(o.dataDir, c.dataDir);
        EXPECT_EQ(o.error, c.error);
    }
}

// The program ends at once on these, with no display and no data folder.
class CommandLine : public TempFolderTest {
protected:
    int Run(const std::vector<std::string>& args) {
        // The display variables are emptied and XDG_DATA_HOME points into the test folder, so
        // whatever the program makes per user lands there; its output and errors go to files that
        // are read back once it ends.
        ChildProcess p;
        // No display at all: whatever ends here must end before the program looks for one.
        EXPECT_TRUE(p.Start(DUSTRUNNER_PROGRAM, args,
                            {"DISPLAY=", "WAYLAND_DISPLAY=", "DUSTRUNNER_HEADLESS=", "XDG_DATA_HOME=" + root},
                            root + "/err.txt", root + "/out.txt"));
        const int code = p.Wait(30000);
        out = ReadText(root + "/out.txt");
        err = ReadText(root + "/err.txt");
        return code;
    }
    std::string out, err;
};

TEST_F(CommandLine, HelpAndVersionPrintAndEndWell) {
    EXPECT_EQ(Run({"--help"}), 0);
    // rfind from position 0 succeeds only at the start, so the help text must begin with the usage
    // line.
    EXPECT_EQ(out.rfind("usage: dustrunner [--data DIR] [--help] [--version]\n", 0), 0u) << out;
    EXPECT_NE(out.find("--data DIR"), std::string::npos);
    EXPECT_EQ(err, "");

    EXPECT_EQ(Run({"--version"}), 0);
    // The version is printed on a line of its own and matches ProgramVersion.
    EXPECT_EQ(out, ProgramVersion() + "\n");
    EXPECT_EQ(out, "Dustrunner Solitaire 1.0\n");
    EXPECT_EQ(err, "");
}

TEST_F(CommandLine, AWrongArgumentIsNamedOnOneLineAndEndsWithStatusTwo) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "dustrunner: unknown option '--bogus' (see --help)\n"},
        {{"--help", "--bogus"}, "dustrunner: unknown option '--bogus' (see --help)\n"},
        {{"extra"}, "dustrunner: unexpected argument 'extra' (see --help)\n"},
        {{"--data"}, "dustrunner: option '--data' needs a folder (see --help)\n"},
        {{"--data", "/nonexistent/dr-data"}, "dustrunner: no data folder at '/nonexistent/dr-data'\n"},
    };
    for (const auto& [args, line] : cases) {
        SCOPED_TRACE(line);
        // Every refusal, a missing data folder included, though the parse accepts that folder,
        // ends with kBadArguments, one line on standard error and nothing on standard output.
        EXPECT_EQ(Run(args), kBadArguments);
        EXPECT_EQ(err, line);
        EXPECT_EQ(out, "");
    }
    // The refused program never reached the game: no per-user folder was made.
    EXPECT_FALSE(fs::exists(root + "/Vad Uvovedozi Vavoz"));
}

} // namespace
