/*
 * Tests TProfile's file. Init names a profile and resets its fields, and Save writes a fixed
 * 440-byte block followed by whatever SaveUserFunction appends. Load reads the block back, hands
 * the rest to LoadUserFunction and holds stage, switch and hint values to their ranges. Also
 * covered are the name rules of CheckProfileName, CheckNewProfileName and TidyProfileName, files
 * cut short, unreadable or unwritable, and the save made when the game is closed.
 */
#include "PlayersFixture.h"

#include "app/GameError.h"
#include "app/ReportError.h"
#include "app/TScreen.h"
#include "platform/ByteStream.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

// A profile with a value other than the starting one in every field.
void FillAll(TProfile& p) {
    // Every value differs from the starting ones in ExpectStartingValues, so a field that was not
    // read shows up as a mismatch.
    p.CurrentLevel = 7;
    p.LockedLevel = 9;
    p.Score = std::numeric_limits<int>::max(); // the offset wraps around
    p.Lives = -4;
    p.Kills = std::numeric_limits<int>::min();
    // 12345.625 is exact in binary, so comparing for equality after a round trip is sound.
    p.TimeTaken = 12345.625;
    p.Difficulty = 2;
    p.TipsFlag = 0;
    p.InstructionsFlag = 0;
    for (int i = 0; i < TProfile::MAX_HINTS; i++)
        p.HintsShown[i] = (i % 3 == 0) ? 1 : 0;
}

// The game's record used by these tests: a count, that many integers and a string.
struct Extra {
    std::vector<std::int32_t> values;
    std::string text;
    size_t remainingSeen = 0;
    bool loaded = false;

    // The count goes first so that Load knows how many ints follow.
    void Save(platform::ByteStream& s) const {
        s.WriteInt(static_cast<std::int32_t>(values.size()));
        for (auto v : values)
            s.WriteInt(v);
        s.WriteCString(text);
    }
    void Load(platform::ByteStream& s) {
        loaded = true;
        // Recorded before any read, so a test can see how many bytes the profile left for this
        // record.
        remainingSeen = s.Remaining();
        std::int32_t n = 0;
        // When there is no count, values and text keep what they held.
        if (!s.ReadInt(n)) return;
        values.clear();
        std::int32_t v = 0;
        // Stops early if the ints run out before the count is reached.
        for (std::int32_t i = 0; i < n && s.ReadInt(v); i++)
            values.push_back(v);
        s.ReadCString(text);
    }
};

void ExpectStartingValues(const TProfile& p) {
    EXPECT_EQ(p.CurrentLevel, 1);
    EXPECT_EQ(p.LockedLevel, 2);
    EXPECT_EQ(p.Score, 0);
    EXPECT_EQ(p.Lives, 3);
    EXPECT_EQ(p.Kills, 0);
    EXPECT_EQ(p.TimeTaken, 0.0);
    EXPECT_EQ(p.Difficulty, 0);
    EXPECT_EQ(p.TipsFlag, 1);
    EXPECT_EQ(p.InstructionsFlag, 1);
    for (int flag : p.HintsShown)
        EXPECT_EQ(flag, 0);
}

} // namespace

class ProfileTest : public PlayersFixture {};

TEST_F(ProfileTest, EveryFieldAndTheGameRecordSurviveSaveAndLoad) {
    Extra saved{{5, -6, 0x7FFFFFFF}, "record"};
    TProfile p;
    p.Init("Ada");
    FillAll(p);
    p.SaveUserFunction = [&](platform::ByteStream& s) { saved.Save(s); };
    ASSERT_EQ(p.Save(), 1);

    Extra loaded;
    TProfile q;
    q.Init("Ada");
    q.LoadUserFunction = [&](platform::ByteStream& s) { loaded.Load(s); };
    ASSERT_EQ(q.Load(), 1);
    EXPECT_EQ(q.CurrentLevel, p.CurrentLevel);
    EXPECT_EQ(q.LockedLevel, p.LockedLevel);
    EXPECT_EQ(q.Score, p.Score);
    EXPECT_EQ(q.Lives, p.Lives);
    EXPECT_EQ(q.Kills, p.Kills);
    EXPECT_EQ(q.TimeTaken, p.TimeTaken);
    EXPECT_EQ(q.Difficulty, p.Difficulty);
    EXPECT_EQ(q.TipsFlag, p.TipsFlag);
    EXPECT_EQ(q.InstructionsFlag, p.InstructionsFlag);
    EXPECT_EQ(q.HintsShown, p.HintsShown);
    EXPECT_EQ(loaded.values, saved.values);
    EXPECT_EQ(loaded.text, saved.text);
    // The record is a 4-byte count, three 4-byte ints and "record" with its NUL, which gives 4*4 +
    // 7 = 23 bytes.
    EXPECT_EQ(loaded.remainingSeen, 4u * 4 + 7);
}

TEST_F(ProfileTest, FileLayout) {
    TProfile p;
    p.Init("Layout");
    FillAll(p);
    p.SaveUserFunction = [](platform::ByteStream& s) { s.WriteInt(0x55667788); };
    ASSERT_EQ(p.Save(), 1);
    std::string bytes = ReadAll(profiles + "Layout.dat");
    // The block is five 4-byte ints (20 bytes), the 8-byte double and three more ints (12 bytes),
    // followed by MAX_HINTS ints. That leaves 440 - 40 = 400 bytes, room for 100 hints, and the
    // hook's 4 bytes come after.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(TProfile::FixedSize) + 4);
    ASSERT_EQ(TProfile::FixedSize, 440);

    platform::ByteStream s(bytes);
    std::int32_t shifted[5];
    for (auto& v : shifted)
        ASSERT_TRUE(s.ReadInt(v));
    // The first five fields do not show plainly.
    EXPECT_NE(shifted[0], p.CurrentLevel);
    EXPECT_NE(shifted[1], p.LockedLevel);
    EXPECT_NE(shifted[3], p.Lives);
    double time = 0;
    // From the double onward, values are stored as they are.
    ASSERT_TRUE(s.ReadDouble(time));
    EXPECT_EQ(time, p.TimeTaken);
    std::int32_t v = 0;
    ASSERT_TRUE(s.ReadInt(v));
    EXPECT_EQ(v, p.Difficulty);
    ASSERT_TRUE(s.ReadInt(v));
    EXPECT_EQ(v, p.TipsFlag);
    ASSERT_TRUE(s.ReadInt(v));
    EXPECT_EQ(v, p.InstructionsFlag);
    for (int i = 0; i < TProfile::MAX_HINTS; i++) {
        ASSERT_TRUE(s.ReadInt(v));
        EXPECT_EQ(v, p.HintsShown[i]) << "hint " << i;
    }
    ASSERT_TRUE(s.ReadInt(v));
    EXPECT_EQ(v, 0x55667788);
    EXPECT_TRUE(s.Eof());
}

TEST_F(ProfileTest, ShowHintMarksOnceAndSaves) {
    TProfile p;
    p.Init("Hinty");
    // The first call marks hint 3, returns 1 and saves, as the fresh load into q shows.
    EXPECT_EQ(p.ShowHint(3, 1), 1);
    EXPECT_EQ(p.HintsShown[3], 1);
    TProfile q;
    q.Init("Hinty");
    ASSERT_EQ(q.Load(), 1);
    EXPECT_EQ(q.HintsShown[3], 1);
    EXPECT_EQ(q.HintsShown[2], 0);

    // A hint already shown returns 0, whatever the second argument is.
    EXPECT_EQ(p.ShowHint(3, 1), 0);
    EXPECT_EQ(p.ShowHint(4, 0), 1);
    EXPECT_EQ(p.ShowHint(4, 0), 0);
    // Not a hint: nothing happens.
    EXPECT_EQ(p.ShowHint(-1, 0), 0);
    EXPECT_EQ(p.ShowHint(TProfile::MAX_HINTS, 0), 0);
}

TEST_F(ProfileTest, LoadingAMissingFileWritesTheCurrentValues) {
    TProfile p;
    p.Init("Newcomer");
    p.Score = 42;
    // With no file, Load returns 0, keeps the fields and writes them out, so the next Load returns
    // 1 with Score 42.
    EXPECT_EQ(p.Load(), 0);
    EXPECT_EQ(p.Score, 42);
    ASSERT_TRUE(std::filesystem::exists(profiles + "Newcomer.dat"));
    TProfile q;
    q.Init("Newcomer");
    ASSERT_EQ(q.Load(), 1);
    EXPECT_EQ(q.Score, 42);
}

TEST_F(ProfileTest, CreateRunsTheCreationHookAndInitDropsTheRecordHooks) {
    int calls = 0;
    ProfileCreateFunction = [&](TProfile& p) {
        calls++;
        p.Score = 99;
    };
    auto p = TProfile::Create("Hooked");
    // Reset before any check, so a failing assertion cannot leave the hook set for later tests.
    ProfileCreateFunction = nullptr;
    ASSERT_TRUE(p);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p->Name, "Hooked");
    EXPECT_EQ(p->Score, 99);
    p->SaveUserFunction = [](platform::ByteStream&) {};
    p->HintsSet(1);
    // Init on an existing profile clears the hooks and puts every field, hints included, back to
    // its starting value.
    p->Init("Other");
    EXPECT_FALSE(p->SaveUserFunction);
    ExpectStartingValues(*p);
}

// Each field with the offset just past it in the file.
TEST_F(ProfileTest, AFileCutAtAnyLengthLoadsWhatItHolds) {
    TProfile full;
    full.Init("Cut");
    FillAll(full);
    full.SaveUserFunction = [](platform::ByteStream& s) { Extra{{1, 2}, "xy"}.Save(s); };
    ASSERT_EQ(full.Save(), 1);
    const std::string bytes = ReadAll(profiles + "Cut.dat");
    // The bytes past the fixed block, written by the hook.
    const size_t extraSize = bytes.size() - TProfile::FixedSize;

    struct Field {
        size_t end;
        std::function<bool(const TProfile&, bool whole)> check;
    };
    // A freshly initialized profile supplies the value each field must keep when its bytes are
    // missing.
    const TProfile start = [] {
        TProfile s;
        s.Init("Cut");
        return s;
    }();
    // Each end is the field's offset plus its size: CurrentLevel ends at 4, Kills at 20, the
    // 8-byte TimeTaken at 28, and InstructionsFlag at 40.
    const std::vector<Field> fields = {
        {4, [&](const TProfile& p, bool w) { return p.CurrentLevel == (w ? full : start).CurrentLevel; }},
        {8, [&](const TProfile& p, bool w) { return p.LockedLevel == (w ? full : start).LockedLevel; }},
        {12, [&](const TProfile& p, bool w) { return p.Score == (w ? full : start).Score; }},
        {16, [&](const TProfile& p, bool w) { return p.Lives == (w ? full : start).Lives; }},
        {20, [&](const TProfile& p, bool w) { return p.Kills == (w ? full : start).Kills; }},
        {28, [&](const TProfile& p, bool w) { return p.TimeTaken == (w ? full : start).TimeTaken; }},
        {32, [&](const TProfile& p, bool w) { return p.Difficulty == (w ? full : start).Difficulty; }},
        {36, [&](const TProfile& p, bool w) { return p.TipsFlag == (w ? full : start).TipsFlag; }},
        {40, [&](const TProfile& p,
                 bool w) { return p.InstructionsFlag == (w ? full : start).InstructionsFlag; }},
    };

    for (size_t length = 0; length <= bytes.size(); length++) {
        SCOPED_TRACE("length " + std::to_string(length));
        WriteAll(profiles + "Cut.dat", bytes.substr(0, length));
        Extra extra;
        TProfile p;
        p.Init("Cut");
        FillAll(p); // values from before the load must not survive it
        p.LoadUserFunction = [&](platform::ByteStream& s) { extra.Load(s); };
        // Load returns 1 for any cut of an existing file, even an empty one.
        ASSERT_EQ(p.Load(), 1);
        // A field is whole when the cut reaches its end. At length 30, the fields up to TimeTaken
        // (end 28) load, and Difficulty (end 32) keeps its starting value.
        for (size_t f = 0; f < fields.size(); f++)
            EXPECT_TRUE(fields[f].check(p, length >= fields[f].end)) << "field " << f;
        for (int i = 0; i < TProfile::MAX_HINTS; i++) {
            // Hint i ends at 40 + 4(i+1), so hint 0 needs 44 bytes.
            bool whole = length >= 40 + 4 * static_cast<size_t>(i + 1);
            ASSERT_EQ(p.HintsShown[i], whole ? full.HintsShown[i] : 0) << "hint " << i;
        }
        ASSERT_TRUE(extra.loaded);
        // The hook runs on every load and sees only the bytes beyond the 440-byte block, or none
        // when the cut falls inside it.
        size_t expectedRemaining = length > TProfile::FixedSize ? length - TProfile::FixedSize : 0;
        EXPECT_EQ(extra.remainingSeen, expectedRemaining);
        if (length == bytes.size()) {
            EXPECT_EQ(extra.values, (std::vector<std::int32_t>{1, 2}));
            EXPECT_EQ(extra.text, "xy");
        }
    }
    EXPECT_GT(extraSize, 0u);
}

TEST_F(ProfileTest, NamesThatAreNotPlainFileStemsAreRefused) {
    const std::vector<std::string> refused = {"",
                                              ".",
                                              "..",
                                              "../x",
                                              "a/b",
                                              "/abs",
                                              "a\\b",
                                              "..\\x",
                                              ".dot",
                                              ".hidden",
                                              std::string(200, 'a'),
                                              "Elevenchars",
                                              std::string("a\0b", 3),
                                              "tab\tx",
                                              "new\nline",
                                              " ",
                                              "   "};
    // A snapshot of the folder tree, compared at the end to show that no refused name wrote
    // anything anywhere.
    const auto before = Tree();
    for (const auto& name : refused) {
        SCOPED_TRACE("name '" + name + "'");
        std::string message = "unset";
        // CheckProfileName returns -1 and sets the message, and Save and Load refuse the same name
        // by throwing GameError with that message.
        EXPECT_EQ(CheckProfileName(name, message), -1);
        EXPECT_EQ(message, ProfileNameMessage);
        TProfile p;
        p.Init(name);
        try {
            p.Save();
            ADD_FAILURE() << "Save accepted the name";
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), ProfileNameMessage);
        }
        try {
            p.Load();
            ADD_FAILURE() << "Load accepted the name";
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), ProfileNameMessage);
        }
    }
    EXPECT_EQ(Tree(), before);

    // "Ten chars!" has ten characters and passes, while "Elevenchars" is refused. The ten Å take
    // twenty UTF-8 bytes and still pass, so the limit counts characters, not bytes. "a..b" and
    // "x.y" show that dots are refused only alone or at the start.
    const std::vector<std::string> accepted = {"Bob",        "a..b", "Ten chars!", "Zoë Ång",
                                               "ÅÅÅÅÅÅÅÅÅÅ", "x.y",  "O'Hara"};
    for (const auto& name : accepted) {
        SCOPED_TRACE("name '" + name + "'");
        std::string message = "unset";
        EXPECT_EQ(CheckProfileName(name, message), 1);
        EXPECT_EQ(message, "");
    }
}

// A name given to a new player: tidied (spaces at the ends dropped, the first letter a capital, accented
// ones too), then held to the characters of the Western European languages.
TEST_F(ProfileTest, ANewNameIsTidiedAndHeldToWesternEuropeanLetters) {
    struct Tidy {
        const char* typed;
        const char* tidied;
    };
    // ß, ÿ and ÷ stay as typed, and a name of only spaces tidies to empty.
    for (const Tidy& t :
         {Tidy{"  zoé ñu  ", "Zoé ñu"}, Tidy{"élan", "Élan"}, Tidy{"øyvind", "Øyvind"}, Tidy{"ßa", "ßa"},
          Tidy{"ÿ", "ÿ"}, Tidy{"÷x", "÷x"}, Tidy{"   ", ""}, Tidy{"bob", "Bob"}})
        EXPECT_EQ(TidyProfileName(t.typed, true), t.tidied) << t.typed;
    // With false, only the spaces are trimmed and no capital is made.
    EXPECT_EQ(TidyProfileName(" élan ", false), "élan");

    struct Row {
        std::string name;
        int result;
    };
    // Letters with Western European accents pass. These are refused: the euro sign, Ł, ×, ÷, a
    // no-break space, ¿, other scripts, bytes that are not valid UTF-8 such as "Zo\xE9" and a lone
    // "\xC3", and spaces at the ends, which TidyProfileName would have dropped.
    const Row rows[] = {
        {"Zoé Ñu", 1},   {"Straße", 1},  {"Øyvind", 1},     {"Ann-Marie", 1}, {"ÀÿÞþ", 1},
        {"O'Hara 2", 1}, {" ", -1},      {"", -1},          {" Ann", -1},     {"Ann ", -1},
        {"Ann€", -1},    {"Łukasz", -1}, {"Ann×", -1},      {"a÷b", -1},      {"Ann\u00A0", -1},
        {"Zo\xE9", -1},  {"\xC3", -1},   {"Ann\u00BF", -1}, {"日本", -1},     {"a/b", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("name '" + r.name + "'");
        std::string message = "unset";
        EXPECT_EQ(CheckNewProfileName(r.name, message), r.result);
        // A blank name is told why on a second line.
        const bool blank = r.name.find_first_not_of(' ') == std::string::npos;
        EXPECT_EQ(message, r.result == 1 ? "" : blank ? BlankNameMessage : ProfileNameMessage);
    }
}

// Fields that pick a stage, or are switches and flags, are held to their ranges when read; values in range
// and the other fields load unchanged.
TEST_F(ProfileTest, ValuesOutOfRangeAreHeldToTheirRanges) {
    // CurrentLevel is held to 1..10 and LockedLevel to 2..12. Switches and hint flags become 0 or
    // 1 (5 gives 1, while -5 and -3 give 0, and 77 gives 1). Score, Lives, Kills and Difficulty
    // pass through unchanged.
    const struct {
        const char* what;
        std::function<void(TProfile&)> set;
        std::function<bool(const TProfile&)> check;
    } rows[] = {
        {"stage far below", [](TProfile& p) { p.CurrentLevel = -1074741799; },
         [](const TProfile& p) { return p.CurrentLevel == 1; }},
        {"stage past the last", [](TProfile& p) { p.CurrentLevel = 11; },
         [](const TProfile& p) { return p.CurrentLevel == 10; }},
        {"last stage", [](TProfile& p) { p.CurrentLevel = 10; },
         [](const TProfile& p) { return p.CurrentLevel == 10; }},
        {"nothing unlocked", [](TProfile& p) { p.LockedLevel = 0; },
         [](const TProfile& p) { return p.LockedLevel == 2; }},
        {"all won", [](TProfile& p) { p.LockedLevel = 12; },
         [](const TProfile& p) { return p.LockedLevel == 12; }},
        {"more than all", [](TProfile& p) { p.LockedLevel = 2147483647; },
         [](const TProfile& p) { return p.LockedLevel == 12; }},
        {"switches", [](TProfile& p) { p.TipsFlag = 5, p.InstructionsFlag = -5; },
         [](const TProfile& p) { return p.TipsFlag == 1 && p.InstructionsFlag == 0; }},
        {"hint flags", [](TProfile& p) { p.HintsShown[0] = -3, p.HintsShown[99] = 77, p.HintsShown[50] = 1; },
         [](const TProfile& p) {
             return p.HintsShown[0] == 0 && p.HintsShown[99] == 1 && p.HintsShown[50] == 1;
         }},
        {"counts that pick nothing",
         [](TProfile& p) { p.Score = -5, p.Lives = 9999, p.Kills = -1, p.Difficulty = 42; },
         [](const TProfile& p) {
             return p.Score == -5 && p.Lives == 9999 && p.Kills == -1 && p.Difficulty == 42;
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TProfile written;
        written.Init("Range");
        r.set(written);
        platform::ByteStream stream;
        // The stream from WriteFields becomes the whole file with no record after it, so Load is
        // what brings the values into range.
        written.WriteFields(stream);
        WriteAll(profiles + "Range.dat", stream.Bytes());
        TProfile read;
        read.Init("Range");
        ASSERT_EQ(read.Load(), 1);
        EXPECT_TRUE(r.check(read));
    }
    // A file of random bytes loads as a profile the game can show.
    std::string noise;
    // A fixed sequence, the same on every run, and 600 bytes long, more than the 440-byte block.
    for (int i = 0; i < 600; i++)
        noise += static_cast<char>((i * 167 + 13) % 256);
    WriteAll(profiles + "Range.dat", noise);
    TProfile read;
    read.Init("Range");
    ASSERT_EQ(read.Load(), 1);
    EXPECT_TRUE(read.CurrentLevel >= 1 && read.CurrentLevel <= 10);
    EXPECT_TRUE(read.LockedLevel >= 2 && read.LockedLevel <= 12);
}

// A profile file that exists but cannot be read is never written over with what the profile holds: Load
// says so (-1) and logs the file with the reason, the fields stay as they were, and Save writes nothing until
// a load succeeds. Root, as the tests run, reads any file mode: a folder and a named pipe stand for the file.
TEST_F(ProfileTest, AFileThatExistsButCannotBeReadIsNeverWrittenOver) {
    const std::string path = profiles + "Stuck.dat";
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(path); }, "Is a folder, not a file"},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "Not a regular file"},
    };
    // The error log goes to root and is removed before each case, so the check reads only that
    // case's lines.
    ErrorLogPath = root + "/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root + "/ErrorLog.txt");
        c.make();
        TProfile p;
        p.Init("Stuck");
        p.Score = 42;
        int loads = 0;
        p.LoadUserFunction = [&loads](platform::ByteStream&) { loads++; };
        // Load returns -1 for a path that exists but is not a readable regular file, without
        // changing the fields or running the hook.
        EXPECT_EQ(p.Load(), -1);
        const auto before = Tree(); // the error log has been written now
        const auto type = std::filesystem::status(path).type();
        EXPECT_TRUE(before.count("profiles/Stuck.dat"));
        EXPECT_TRUE(p.Unreadable());
        EXPECT_EQ(p.Score, 42);
        EXPECT_EQ(loads, 0);
        // Save returns 0 and writes nothing while the profile is marked unreadable.
        EXPECT_EQ(p.Save(), 0);
        EXPECT_EQ(p.ShowHint(7, 1), 1) << "the hint is marked, the file not written";
        EXPECT_EQ(Tree(), before);
        EXPECT_EQ(std::filesystem::status(path).type(), type);
        // The log line names the path and the reason, between CRLF line ends.
        EXPECT_NE(ReadAll(root + "/ErrorLog.txt")
                      .find("\r\nCould not read file '" + path + "': " + c.reason + "\r\n"),
                  std::string::npos)
            << ReadAll(root + "/ErrorLog.txt");
        // Once the file can be read again (here: it is gone) the profile is written as before.
        std::filesystem::remove(path);
        // Once the path is gone, Load returns 0, writes the file as a new profile and clears
        // Unreadable.
        EXPECT_EQ(p.Load(), 0);
        EXPECT_FALSE(p.Unreadable());
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        std::filesystem::remove(path);
    }
    ErrorLogPath.clear();
}

// Before the game runs (no display to show a notice on) a profile that cannot be written is fatal.
TEST_F(ProfileTest, AProfileThatCannotBeWrittenDuringStartUpIsFatal) {
    // The folder does not exist, so creating the file fails and Save throws GameError with the
    // path and the system's reason.
    game->SetProfilePath(root + "/missing");
    TProfile p;
    p.Init("Lost");
    try {
        p.Save();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Could not create file '" + root + "/missing/Lost.dat': No such file or directory");
    }
}

TEST_F(ProfileTest, AFailedSaveKeepsTheOldFileWhole) {
    TProfile p;
    p.Init("Keep");
    p.Score = 1234;
    ASSERT_EQ(p.Save(), 1);
    const std::string old = ReadAll(profiles + "Keep.dat");

    // A disk that fills up during the save: no file may grow beyond 100 bytes.
    p.Score = 5678;
    // The hook's 1000 bytes push the file well past the 100-byte limit set below.
    p.SaveUserFunction = [](platform::ByteStream& s) { s.WriteBytes(std::string(1000, 'x')); };
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes the oversized write fail with "File too large" instead of ending the
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        p.Save();
    } catch (const GameError& e) {
        failed = std::string(e.what()) == "Could not create file '" + profiles + "Keep.dat': File too large";
    }
    // The limit and handler are restored before any check, so a failing expectation cannot leave
    // them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(failed);
    // The file from the first save, with Score 1234 and no record, is unchanged byte for byte.
    EXPECT_EQ(ReadAll(profiles + "Keep.dat"), old);
    // No temporary file is left behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(profiles), std::filesystem::directory_iterator()),
        1);
    TProfile q;
    q.Init("Keep");
    ASSERT_EQ(q.Load(), 1);
    EXPECT_EQ(q.Score, 1234);
}

TEST_F(ProfileTest, ACloseRequestOnTheGameScreenSavesTheCurrentProfile) {
    for (const char* screenName : {"game", "title"}) {
        SCOPED_TRACE(screenName);
        std::filesystem::remove(profiles + "Closer.dat");
        auto screen = std::make_shared<TScreen>();
        screen->name = screenName;
        game->CurrentTScreen = screen;
        game->CurrentProfile = TProfile::Create("Closer");
        game->CurrentProfile->Score = 321;
        // With TerminatedEvent set, GameTerminated returns -1 on both screens.
        game->TerminatedEvent = 1;
        EXPECT_EQ(game->GameTerminated(), -1);
        bool onGame = std::string(screenName) == "game";
        // Only the screen named "game" saves the current profile; on "title" no file appears.
        ASSERT_EQ(std::filesystem::exists(profiles + "Closer.dat"), onGame);
        if (onGame) {
            TProfile q;
            q.Init("Closer");
            ASSERT_EQ(q.Load(), 1);
            EXPECT_EQ(q.Score, 321);
        }
    }
    // Cleared so later tests start with no screen and no profile.
    game->CurrentTScreen = nullptr;
    game->CurrentProfile = nullptr;
    game->SaveCurrentProfile(); // no profile: nothing to do
}
