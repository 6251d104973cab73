/*
 * Checks the key and character state fed straight through KeyPressed, KeyReleased and CharTyped,
 * along with the script key names and the DirectX version helpers. These functions share global
 * state, so each test starts from flushed keys.
 */
#include "GameFixture.h"

#include "app/SystemQueries.h"
#include "platform/KeyCodes.h"

namespace {

class KeyState : public ::testing::Test {
protected:
    void SetUp() override {
        UsePlatformInput = 0;
        // This clears the presses and typed characters that earlier tests left in the shared
        // state.
        FlushKeys();
    }
};

TEST_F(KeyState, OneReadConsumesAllPendingPresses) {
    for (int i = 0; i < 3; i++)
        KeyPressed(65);
    // Three presses count as one hit: KeyHit gives 1 once and then 0, while KeyDown stays 1 until
    // the release.
    EXPECT_EQ(KeyDown(65), 1);
    EXPECT_EQ(KeyHit(65), 1);
    EXPECT_EQ(KeyHit(65), 0);
    KeyReleased(65);
    EXPECT_EQ(KeyDown(65), 0);
}

TEST_F(KeyState, FirstKeyHitOnceSkipsKeysPressedTwice) {
    KeyPressed(40);
    KeyPressed(40);
    KeyPressed(70);
    // Key 40 was pressed twice, so the first key with a single pending press is 70.
    EXPECT_EQ(FirstKeyHitOnce(), 70);
    EXPECT_EQ(AnyKeyHitOnce(), 1);
    EXPECT_EQ(KeyHits[70], 1) << "looking does not consume";
}

TEST_F(KeyState, CharacterQueueHolds256AndDropsTheRest) {
    // 257 characters are typed and only 256 are read back; the last one is dropped.
    for (int i = 0; i < 257; i++)
        CharTyped('a' + i % 26);
    int read = 0;
    while (GetChar() != 0)
        read++;
    EXPECT_EQ(read, 256);
    CharTyped('x');
    CharTyped('y');
    FlushKeys();
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(KeyState, OutOfRangeCodesAreIgnored) {
    KeyPressed(300);
    KeyPressed(-1);
    EXPECT_EQ(KeyHit(300), 0);
    EXPECT_EQ(AnyKeyHit(), 0);
}

TEST(KeyNames, ScriptNamesMapToKeyCodes) {
    struct {
        const char* name;
        int code;
    } cases[] = {{"Escape", 27}, {"enter", 13}, {"Space", 32}, {"F1", 112},    {"F12", 123},    {"A", 65},
                 {"z", 90},      {"0", 48},     {"9", 57},     {"Minus", 189}, {"Equals", 187}, {"LAlt", 164},
                 {"RCtrl", 163}, {"Left", 37},  {"Down", 40},  {"F13", -1},    {"Bogus", -1}};
    for (auto& c : cases)
        EXPECT_EQ(platform::KeyCodeFromName(c.name), c.code) << c.name;
}

TEST(SystemQueries, DirectXVersionsMapAndOldOnesAreRefused) {
    EXPECT_EQ(DirectXVersionName("4.09.00.0904"), "9.0c");
    EXPECT_EQ(DirectXVersionName("4.07.00.0716"), "7.0a");
    EXPECT_EQ(DirectXVersionName("4.04.0069"), "3.0");
    EXPECT_EQ(DirectXVersionName("nonsense"), "");
    EXPECT_EQ(DirectXIsRecentEnough("6.0"), 0);
    EXPECT_EQ(DirectXIsRecentEnough("7.0"), 1);
    // An empty version counts as recent enough, as does 7.0, while 6.0 is refused.
    EXPECT_EQ(DirectXIsRecentEnough(""), 1);
}

} // namespace
