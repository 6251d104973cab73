/*
 * Checks the game's small helpers one table at a time: number and date formatting, line wrapping,
 * text splitting and padding, animation frames, rounding, random numbers, and circle and segment
 * hit tests. The ErrorRoutine cases then run on the headless SettingsFixture. They set the globals
 * ErrorsOnScreen and ErrorLogPath before calling ReportError or WriteErrorLogFile, because those
 * globals decide whether a message is raised, shown or logged. The last two cases clear the log
 * path again.
 */
#include "SettingsFixture.h"

#include "app/GameEntry.h"
#include "app/GameError.h"
#include "app/IniHelpers.h"
#include "app/NumericHelpers.h"
#include "app/ReportError.h"
#include "app/Screenshot.h"
#include "app/TDateTime.h"
#include "app/TextHelpers.h"
#include "gfx/TCircle.h"
#include "gfx/TLine.h"
#include "platform/Event.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <vector>

// A width of 0 leaves the text free. Otherwise the whole part is padded to the width: 42 with
// width 6 gives four spaces before 42, and then .0 is added. A whole part that cannot fit gives
// Error, as "1,234,567" (9 characters) does in width 5.
TEST(FormatNumber, Table) {
    const struct {
        double value;
        int decimals, group, width;
        const char* expected;
    } rows[] = {
        {1234567.891, 2, 3, 0, "1,234,567.89"},
        {1234567.891, 0, 3, 0, "1,234,567"},
        {1234567.891, 2, 3, 5, "Error"},
        {1234567.891, 2, 0, 0, "1234567.89"},
        {0.999, 2, 0, 0, "0.99"}, // cut, not rounded
        {5.5, 2, 3, 0, "5.50"},
        {-123456, 0, 3, 0, "-,123,456"}, // the minus sign counts as a digit position
        {42, 1, 0, 6, "    42.0"},
        {123, 0, 2, 0, "1,23"},
        {1e20, 0, 3, 0, "100,000,000,000,000,000,000"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(FormatNumber(r.value, r.decimals, r.group, r.width), r.expected) << r.value;
}

// A single letter keeps only the last digit of its number. Hour 23 gives 3, month 12 gives 2, and
// minute 5 gives 5. Runs with no meaning, such as YYY and MMMMM, are copied as they are.
TEST(DateString, Table) {
    auto d = TDateTime::Create(2008, 6, 3, 8, 15, 0);
    auto e = TDateTime::Create(2008, 12, 31, 23, 5, 9);
    const struct {
        TDateTime date;
        const char* format;
        const char* expected;
    } rows[] = {
        {d, "YYYY-MM-DD HHNNSS screenshot.png", "2008-06-03 081500 screenshot.png"},
        {e, "YYYY-MM-DD HHNNSS screenshot.png", "2008-12-31 230509 screenshot.png"},
        {d, "Y YY YYY YYYY", "08 08 YYY 2008"},
        {e, "M MM MMM MMMM MMMMM", "2 12 Dec December MMMMM"},
        {d, "D DD DDD DDDD", "3 03 Tue Tuesday"},
        {e, "H:N:S HH:NN:SS", "3:5:9 23:05:09"},
        {d, "DD MMM YYYY", "03 Jun 2008"},
        {d, "[x]", "[x]"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(TDateTime::Get_String(r.date, r.format), r.expected) << r.format;
    // The screenshot name uses the same pattern as the first two rows.
    EXPECT_EQ(ScreenshotName(e), "2008-12-31 230509 screenshot.png");
}

// Width is measured by the given function at 10 per character. So "one two" is 70 wide and still
// fits a width of 70: the bound is inclusive.
TEST(WrapLines, Table) {
    auto tenPerChar = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    const struct {
        std::vector<std::string> lines;
        int width;
        std::vector<std::string> expected;
    } rows[] = {
        {{"one two three"}, 70, {"one two", "three"}},
        {{"one two three"}, 130, {"one two three"}},
        {{"one  two"}, 70, {"one two"}},
        {{"", "a b"}, 30, {"", "a b"}},
        {{"tremendously big"}, 50, {"tremendously", "big"}},
        {{"a b "}, 100, {"a b"}},
        {{"a b", "c"}, 10, {"a", "b", "c"}},
        {{"x   y"}, 100, {"x y"}},
    };
    // Runs of spaces become one and trailing spaces go. A word wider than the width, such as
    // "tremendously" at 120 against 50, keeps a line of its own. Empty lines are kept.
    for (const auto& r : rows)
        EXPECT_EQ(WrapLines(r.lines, r.width, tenPerChar), r.expected) << r.lines[0];
}

TEST(TextHelpers, SplittingAndPadding) {
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(PadZeros("7", 3), "007");
    // Padding never shortens a longer text.
    EXPECT_EQ(PadZeros("1234", 3), "1234");
    EXPECT_EQ(PadWith("ab", 5, "."), "ab...");
    EXPECT_EQ(TextBefore("a,b,c", ","), "a");
    EXPECT_EQ(TextBefore("abc", ","), "abc");
    EXPECT_EQ(TextAfter("a,b,c", ","), "b,c");
    // With no separator, TextBefore gives the whole text and TextAfter gives nothing.
    EXPECT_EQ(TextAfter("abc", ","), "");
    std::string v = "x|y|z";
    EXPECT_EQ(TakeToken(v, "|"), "x");
    EXPECT_EQ(v, "y|z");
    std::string w = "last";
    // With no separator left, the whole rest is taken and the source is left empty.
    EXPECT_EQ(TakeToken(w, "|"), "last");
    EXPECT_EQ(w, "");
    EXPECT_EQ(IndexOfText({"a", "b", "b"}, "b"), 1);
    EXPECT_EQ(IndexOfText({"a"}, "c"), -1);
    EXPECT_EQ(EnsureSlash("a"), "a/");
    EXPECT_EQ(EnsureSlash("a\\"), "a\\");
}

TEST(NumericHelpers, Table) {
    // Frames stay in 0..3 for 4 frames. Time 10 of length 10 gives 4, which is held to 3.
    EXPECT_EQ(AnimFrame(10, 10, 4, 1), 3); // never `frames`
    EXPECT_EQ(AnimFrame(9.9f, 10, 4, 1), 3);
    EXPECT_EQ(AnimFrame(0, 10, 4, 1), 0);
    // With the last argument 0 the time counts back from the length: (10 − 7.5) / 10 × 4 = 1. Time
    // 0 gives 4, which is held to 3.
    EXPECT_EQ(AnimFrame(0, 10, 4, 0), 3);
    EXPECT_EQ(AnimFrame(7.5f, 10, 4, 0), 1);
    EXPECT_EQ(AnimFrame(5, 0, 4, 1), 0);
    EXPECT_NEAR(SmoothStep(0), 0, 1e-9);
    EXPECT_NEAR(SmoothStep(0.5), 0.5, 1e-9);
    EXPECT_NEAR(SmoothStep(1), 1, 1e-9);
    EXPECT_EQ(NextPowerOfTwo(0), 1);
    EXPECT_EQ(NextPowerOfTwo(64), 64);
    EXPECT_EQ(NextPowerOfTwo(91), 128);
    // Halves round up toward positive infinity, so −2.5 gives −2, not −3.
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    int v = 130;
    Clamp100(v);
    EXPECT_EQ(v, 100);
    EXPECT_FLOAT_EQ(PanFromX(0), -0.5f);
    EXPECT_FLOAT_EQ(PanFromX(800), 0.5f);
    // The fixed seed makes the run repeat. The larger bound comes first, and every result lies
    // between the two bounds.
    SeedRandomInt(5);
    for (int i = 0; i < 200; i++) {
        int r = RandomInt(3, 1);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 3);
    }
}

// The circle has radius 5 at the origin. A segment at y = 5 is tangent and counts; one at 5.1 does
// not. A segment from x = 6 misses, so it is not treated as an endless line. The single point
// (3,3) lies 4.24 from the centre and is inside; (4,4) lies 5.66 away and is outside.
TEST(NumericHelpers, SegmentTests) {
    TCircle c;
    c.x = 0;
    c.y = 0;
    c.r = 5;
    const struct {
        double sx, sy, ex, ey;
        int touches;
    } rows[] = {
        {-10, 5, 10, 5, 1}, {-10, 5.1, 10, 5.1, 0}, {6, 0, 10, 0, 0},
        {5, 0, 10, 0, 1},   {3, 3, 3, 3, 1},        {4, 4, 4, 4, 0},
    };
    for (const auto& r : rows) {
        auto l = TLine::Create(r.sx, r.sy, r.ex, r.ey);
        EXPECT_EQ(CircleTouchesLine(c, *l), r.touches) << r.sx << "," << r.sy;
    }
    EXPECT_EQ(PointNearSegment(0, 0, 10, 0, 5, 2, 3), 1);
    EXPECT_EQ(PointNearSegment(0, 0, 10, 0, 5, 3, 3), 0); // strictly less
    // The point 2 past the segment's end counts, so distance is taken to the nearest end. The
    // zero-length segment at the origin is 4 from (0,4), which is not under 3.
    EXPECT_EQ(PointNearSegment(0, 0, 10, 0, 12, 0, 3), 1);
    EXPECT_EQ(PointNearSegment(0, 0, 0, 0, 0, 4, 3), 0);
}

using ErrorRoutine = SettingsFixture;

// With no messages on screen, the error is raised as a GameError carrying the text, and no log
// file is written.
TEST_F(ErrorRoutine, BeforeTheDisplayIsOpenTheMessageIsRaised) {
    ErrorsOnScreen = 0;
    ErrorLogPath = root + "/";
    try {
        ReportError("Error loading bitmap x.png", 1);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Error loading bitmap x.png");
    }
    EXPECT_FALSE(std::filesystem::exists(root + "/ErrorLog.txt"));
}

TEST_F(ErrorRoutine, OnScreenMessageWaitsForAKeyThenLogsAndEnds) {
    auto& d = platform_->display();
    ASSERT_TRUE(d.OpenWindow(800, 600, 60));
    ErrorsOnScreen = 1;
    ErrorLogPath = root + "/";
    platform::Event key;
    key.type = platform::Event::Type::KeyDown;
    key.data = 32;
    // A key press is queued before the call so the on-screen message's wait for a key ends at
    // once.
    platform_->input().Inject(key);
    bool ended = false;
    try {
        ReportError("Image 'X' was not found in the ImageBank", 1);
    } catch (const GameExit& e) {
        // The routine ends the run through GameExit with the fatal exit code rather than
        // returning.
        ended = e.code == kFatalExit;
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(LastRunHadFatalError());
    std::string log = ReadAll(root + "/ErrorLog.txt");
    auto lines = IniSplitLines(log);
    // The log has three CRLF lines: date, time and the message.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Date: ", 0), 0u);
    // The date line has the fixed length of "Date: DD MMM YYYY", 17 characters.
    EXPECT_EQ(lines[0].size(), std::string("Date: 03 Jun 2008").size());
    EXPECT_EQ(lines[1].rfind("Time: ", 0), 0u);
    // Index 8 is the colon right after the two hour digits of "Time: HH".
    EXPECT_EQ(lines[1][8], ':');
    EXPECT_EQ(lines[2], "Image 'X' was not found in the ImageBank");
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    // The globals are reset so later tests do not show errors or log into this fixture's folder.
    ErrorsOnScreen = 0;
    ErrorLogPath.clear();
}

// The error log gathers entries: each error goes after those before it, the oldest go once the log is full,
// and a write that fails (a full disk) keeps what the log held.
TEST_F(ErrorRoutine, TheLogKeepsEarlierEntriesWithinItsBoundEvenOnAFullDisk) {
    ErrorLogPath = root + "/";
    const std::string path = root + "/ErrorLog.txt";
    const std::string oldEntry = "Date: 01 Jan 2000\r\nTime: 10:00:00\r\nAn older error\r\n";
    const std::string filler = "Date: 01 Jan 2000\r\nTime: 10:00:00\r\n" + std::string(1000, 'x') + "\r\n";
    std::string full;
    // The loop stops once the text passes the bound, so "full" is over it by less than one filler
    // entry.
    while (full.size() <= ErrorLogMaxBytes)
        full += filler;
    const struct {
        const char* what;
        std::string before;
        rlim_t fileLimit; // 0: no limit
        bool keepsAll;    // the log is the old text followed by the new entry
    } cases[] = {
        {"no log yet", "", 0, true},
        {"a log with an entry", oldEntry, 0, true},
        {"a full log", oldEntry + full, 0, false},
        {"a disk full after 300 bytes", oldEntry + oldEntry + oldEntry + oldEntry + oldEntry, 300, false},
        {"a disk full at once", oldEntry, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (!c.before.empty()) std::ofstream(path, std::ios::binary) << c.before;
        struct rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        // SIGXFSZ is ignored so that a write past the file size limit fails with an error instead
        // of ending the test process.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.fileLimit != 0) {
            struct rlimit small = saved;
            small.rlim_cur = c.fileLimit;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        WriteErrorLogFile("A new error");
        // The limit and the handler are restored before the log is read back.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        const std::string log = ReadAll(path);
        if (c.fileLimit != 0) {
            // Each old entry is 19 + 16 + 16 = 51 bytes, so five make 255. The new entry of 48
            // bytes would reach 303, past the 300 limit.
            EXPECT_EQ(log, c.before) << "a failed write must leave the log as it was";
            continue;
        }
        const std::string tail = "\r\nA new error\r\n";
        ASSERT_GE(log.size(), tail.size());
        EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
        EXPECT_LE(log.size(), ErrorLogMaxBytes);
        // Dropping the oldest entries must cut at an entry's start, never in the middle of one.
        EXPECT_EQ(log.rfind("Date: ", 0), 0u) << "the log starts with a whole entry";
        if (c.keepsAll)
            EXPECT_EQ(log.substr(0, c.before.size()), c.before);
        else
            EXPECT_EQ(log.find("An older error"), std::string::npos) << "the oldest entry goes first";
    }
    ErrorLogPath.clear();
}
