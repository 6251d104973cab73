/*
 * Tests THighScoreList against files in the fixture's folder. Create sets the path, and Load reads
 * the entries or, when there is no file, builds and saves the default table. Insert places a score
 * by rank, and Save writes each entry as its shifted name bytes and a NUL, followed by score and
 * level as little-endian ints. Loading keeps only whole entries and stops at MaxEntries.
 */
#include "PlayersFixture.h"

#include "app/GameError.h"
#include "platform/ByteStream.h"
#include "players/THighScoreList.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace {
// The UTF-8 text of one code point below 256.
std::string Latin1Char(unsigned code) {
    std::string s;
    if (code < 0x80) {
        s.push_back(static_cast<char>(code));
    } else {
        // Code points 0x80 to 0xFF take two UTF-8 bytes; for example 0xE9 gives 0xC3 0xA9.
        s.push_back(static_cast<char>(0xC0 | (code >> 6)));
        s.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return s;
}
} // namespace

class HighScoreTest : public PlayersFixture {
protected:
    void SetUp() override {
        PlayersFixture::SetUp();
        list.Create(root + "/scores", 10);
    }
    THighScoreList list;
};

TEST_F(HighScoreTest, LoadingWithoutAFileCreatesAndSavesTheDefaultTable) {
    EXPECT_EQ(list.filepath, root + "/scores.dat");
    list.Load();
    ASSERT_EQ(list.Entries.size(), 10u);
    for (int i = 0; i < 10; i++) {
        const auto& e = list.Entries[i];
        SCOPED_TRACE(e.name);
        // The default table runs 10000, 9000 down to 1000, with levels 10 down to 1.
        EXPECT_EQ(e.score, 10000 - 1000 * i);
        EXPECT_EQ(e.level, 10 - i);
        EXPECT_FALSE(e.name.empty());
        EXPECT_LE(e.name.size(), 6u);
        for (char c : e.name)
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
    }
    ASSERT_TRUE(std::filesystem::exists(list.filepath));
    THighScoreList again;
    again.Create(root + "/scores", 10);
    again.Load();
    ASSERT_EQ(again.Entries.size(), 10u);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(again.Entries[i].name, list.Entries[i].name);
}

TEST_F(HighScoreTest, InsertGoesAboveEqualScores) {
    list.CreateDefault();
    // In the default table 5000 sits at index 5. The new entry takes index 5 and the old 5000
    // moves down to 6, so a tie places the new score above the old one.
    list.Insert("New", 5000, 3);
    ASSERT_EQ(list.Entries.size(), 11u);
    EXPECT_EQ(list.Entries[4].score, 6000);
    EXPECT_EQ(list.Entries[5].name, "New");
    EXPECT_EQ(list.Entries[5].level, 3);
    EXPECT_EQ(list.Entries[6].score, 5000);
    EXPECT_NE(list.Entries[6].name, "New");

    // Each case on a fresh default table.
    struct Case {
        int score;
        size_t index;
    };
    // 10000 ties the top and goes above it at 0, and 1000 ties the bottom at 9. 999 and -5 beat
    // nothing and land at the end, index 10.
    for (Case c :
         {Case{20000, 0}, Case{10000, 0}, Case{9999, 1}, Case{1000, 9}, Case{999, 10}, Case{-5, 10}}) {
        SCOPED_TRACE(c.score);
        list.Entries.clear();
        list.CreateDefault();
        list.Insert("X", c.score, 0);
        ASSERT_EQ(list.Entries.size(), 11u);
        EXPECT_EQ(list.Entries[c.index].score, c.score);
        EXPECT_EQ(list.Entries[c.index].name, "X");
    }
}

TEST_F(HighScoreTest, EveryCharacterBelow256SurvivesSaveAndLoad) {
    std::vector<std::string> names;
    // NameShift is skipped because it cannot be stored as itself. With the empty name added at the
    // end, there are 17 entries in all.
    for (unsigned code = 0; code < 256; code += 16) {
        std::string name;
        for (unsigned c = code; c < code + 16; c++)
            if (c != THighScoreList::NameShift) name += Latin1Char(c);
        names.push_back(name);
    }
    names.push_back("");
    for (size_t i = 0; i < names.size(); i++)
        list.Add(names[i], static_cast<int>(i) * -7, static_cast<int>(i));
    list.Save();

    THighScoreList again;
    again.Create(root + "/scores", 10);
    again.Load();
    ASSERT_EQ(again.Entries.size(), names.size());
    for (size_t i = 0; i < names.size(); i++) {
        EXPECT_EQ(again.Entries[i].name, names[i]) << "entry " << i;
        EXPECT_EQ(again.Entries[i].score, static_cast<int>(i) * -7);
        EXPECT_EQ(again.Entries[i].level, static_cast<int>(i));
    }
}

TEST_F(HighScoreTest, FileLayoutShiftsEachCharacterAndStoresOneBytePerCharacter) {
    list.Add("Aé", 0x01020304, -1);
    list.Add(Latin1Char(THighScoreList::NameShift) + "€", 1, 2); // neither can be stored as itself
    list.Save();
    const std::string bytes = ReadAll(list.filepath);
    const char s = static_cast<char>(THighScoreList::NameShift);
    // Each entry is its name bytes less NameShift, a NUL, then score and level. The level -1 shows
    // as four FF bytes, and each character that cannot be stored becomes a shifted '?'.
    const std::string expected = std::string{static_cast<char>('A' - s), static_cast<char>(0xE9 - s), '\0'} +
                                 std::string("\x04\x03\x02\x01\xFF\xFF\xFF\xFF", 8) +
                                 std::string{static_cast<char>('?' - s), static_cast<char>('?' - s), '\0'} +
                                 std::string("\x01\0\0\0\x02\0\0\0", 8);
    EXPECT_EQ(bytes, expected);
}

TEST_F(HighScoreTest, AFileCutAnywhereKeepsTheWholeEntries) {
    list.Add("Ann", 30, 3);
    list.Add("Bo", 20, 2);
    list.Save();
    const std::string bytes = ReadAll(list.filepath);
    // "Ann" takes 3+1+8 = 12 bytes and "Bo" takes 2+1+8 = 11.
    ASSERT_EQ(bytes.size(), 12u + 11u);
    for (size_t length = 0; length <= bytes.size(); length++) {
        SCOPED_TRACE(length);
        WriteAll(list.filepath, bytes.substr(0, length));
        THighScoreList cut;
        cut.Create(root + "/scores", 10);
        cut.Load();
        // Cuts below 12 keep nothing, 12 to 22 keep only Ann, and 23 keeps both, so a partly
        // written entry is dropped.
        size_t whole = length >= 23 ? 2 : length >= 12 ? 1 : 0;
        ASSERT_EQ(cut.Entries.size(), whole);
        if (whole > 0) {
            EXPECT_EQ(cut.Entries[0].name, "Ann");
        }
    }
}

TEST_F(HighScoreTest, ZeroFillsWithEmptyEntries) {
    list.CreateDefault();
    // Zero also writes the file, since a fresh list reads three entries back from it.
    list.Zero(3);
    THighScoreList again;
    again.Create(root + "/scores", 10);
    again.Load();
    ASSERT_EQ(again.Entries.size(), 3u);
    for (const auto& e : again.Entries) {
        EXPECT_EQ(e.name, "Empty");
        EXPECT_EQ(e.score, 0);
        EXPECT_EQ(e.level, 0);
    }
}

TEST_F(HighScoreTest, AFileThatCannotBeWrittenDuringStartUpIsFatal) {
    // Create is called again to point the list at a folder that does not exist, so Save cannot
    // open the file and throws GameError.
    list.Create(root + "/no/folder/scores", 10);
    try {
        list.Save();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Failed to save file " + root + "/no/folder/scores.dat: No such file or directory");
    }
}

// A huge file is not read whole: the table takes its first MaxEntries entries.
TEST_F(HighScoreTest, AHugeFileGivesAtMostATableOfEntries) {
    THighScoreList many;
    many.Create(root + "/many", 10);
    for (int i = 0; i < 5000; i++)
        many.Add("Rider", 5000 - i, 1);
    many.Save();
    list.Create(root + "/many", 10);
    list.Load();
    ASSERT_EQ(list.Entries.size(), static_cast<size_t>(THighScoreList::MaxEntries));
    EXPECT_EQ(list.Entries.front().score, 5000);
    // Entries keep their file order, so the last kept score is 5000 - MaxEntries + 1.
    EXPECT_EQ(list.Entries.back().score, 5000 - THighScoreList::MaxEntries + 1);
}
