// The title screen and the options screen through the script harness as a player meets them: the first
// launch's name prompt, a stray nameless profile, the depth buttons in a window, and the in-game menu's
// way out. Pictures are kept in the build folder (title.png, options.png, ingame-menu.png).
#include "GameFixture.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"
#include "cards/PlayerProfile.h"
#include "harness/FirstScreens.h"
#include "platform/FileAccess.h"
#include "platform/ImageFont.h"
#include "players/ProfileName.h"
#include "screens/GameSetup.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The title's buttons, centred one under the other.
const std::string kPlay = "click 400 254", kOptions = "click 400 366", kExit = "click 400 534";

std::string Kept(const std::string& name) {
    return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
}

class FrontEnd : public HarnessFixture {
protected:
    void SetUp() override {
        HarnessFixture::SetUp();
        UseWholeGame(DUSTRUNNER_DATA_DIR, 5);
    }
    // The title as the program's first screen; `prepare` runs first (the game's objects exist then).
    void StartOnTitle(const std::string& profile, std::function<void()> prepare = nullptr) {
        options_.firstScreen = [=] {
            if (prepare) prepare();
            return StartTitle(profile);
        };
    }
    // The title in and settled, its buttons where the scripts click them.
    static std::vector<std::string> OnTitle(std::vector<std::string> lines) {
        std::vector<std::string> all = {
            "until screen title 2000",           "until fade.active 0 2000",
            "expect title.button.play.x 400",    "expect title.button.play.y 254",
            "expect title.button.options.y 366", "expect title.button.exit.y 534"};
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }
};

TEST_F(FrontEnd, TheFirstLaunchAsksForANameBeforeTheMenuCanBeUsed) {
    StartOnTitle("");
    ASSERT_EQ(Run(OnTitle({
                  "expect title.prompt 1",
                  "expect title.manager 0",
                  "expect dialog.0.kind textinput",
                  "expect dialog.0.caption Whats your name, pardner",
                  // The prompt has no way out but a name: no "Cancel", and the menu under it is dead.
                  "expect dialog.0.button.count 1",
                  kExit,
                  "frames 40",
                  "expect screen title",
                  "expect fade.active 0",
                  "expect title.prompt 1",
                  "text tex",
                  "frames 10",
                  "key Enter",
                  "until title.prompt 0 3000",
                  "expect title.welcome Howdy Tex",
                  "expect settings.ProfileName Tex",
                  "frames 30",
                  "shot " + Kept("title.png"),
                  kPlay,
                  "until screen levelselect 3000",
                  "expect player.Level 1",
              })),
              0)
        << message_;
}

// A first screen named in an empty home replaces the first launch's name prompt, which the title set up while
// the data loaded: the prompt goes with it and gives the keys back (the pause key, Escape, Alt+Enter).
TEST_F(FrontEnd, AStartInAnEmptyHomeLeavesTheKeysToTheGame) {
    options_.firstScreen = [] { return StartRound("Bob", 1, 1); };
    ASSERT_EQ(Run({"until fade.active 0 3000", "key P", "frames 5", "expect paused 1"}), 0) << message_;
}

// Names: a blank one and one with a character outside the Western European letters are refused with the
// message; spaces at the ends go; accented letters stay, are drawn by every font that shows a name and
// come back the same after a restart (profile file, remembered player, player manager).
TEST_F(FrontEnd, NamesKeepTheirAccentsAndNeedAVisibleCharacter) {
    std::vector<std::string> undrawn;
    StartOnTitle("", [&] {
        std::vector<std::pair<const char*, std::function<double(const std::string&)>>> fonts = {
            {"oldtown", [](const std::string& t) { return BitmapFontOldTown->StringWidth(t); }},
            {"nashville", [](const std::string& t) { return BitmapFontNashville->StringWidth(t); }},
            {"pointedly", [](const std::string& t) { return BitmapFontPointedly->StringWidth(t); }},
            {"OldTown.ttf", [](const std::string& t) { return FontOldTown31->Width(t); }}};
        for (char32_t c = 0x20; c <= 0xFF; c++) {
            const std::string letter = EncodeUtf8(c);
            std::string why;
            if (c == ' ' || CheckNewProfileName("A" + letter + "A", why) != 1) continue;
            for (const auto& [font, width] : fonts)
                if (width(letter) <= 0) undrawn.push_back(std::string(font) + " " + letter);
        }
    });
    const std::string message = "That name cannot be used for a player!";
    ASSERT_EQ(Run(OnTitle({"expect title.prompt 1",
                           "text  ",
                           "frames 5",
                           "key Enter",
                           "frames 30",
                           "expect title.prompt 1",
                           "dump blank.json",
                           "key Enter",
                           "frames 30",
                           "text ann€",
                           "frames 5",
                           "key Enter",
                           "frames 30",
                           "dump euro.json",
                           "key Enter",
                           "frames 30",
                           "key Backspace",
                           "key Backspace",
                           "key Backspace",
                           "key Backspace",
                           "frames 5",
                           "text  zoé Ñu ",
                           "frames 5",
                           "key Enter",
                           "until title.prompt 0 3000",
                           "expect title.welcome Howdy Zoé Ñu",
                           "expect settings.ProfileName Zoé Ñu",
                           "frames 30",
                           "shot " + Kept("title-accents.png")})),
              0)
        << message_;
    EXPECT_TRUE(undrawn.empty()) << ::testing::PrintToString(undrawn);
    for (const char* dump : {"/blank.json", "/euro.json"})
        EXPECT_NE(ReadText(dir_ + dump).find(message), std::string::npos) << dump;
    // The next start: the remembered player and the manager's list read the name back unchanged.
    StartOnTitle("");
    ASSERT_EQ(
        Run(OnTitle({"expect title.prompt 0", "expect title.manager 0", "expect title.welcome Howdy Zoé Ñu",
                     "expect settings.ProfileName Zoé Ñu", "click 400 478", "until title.manager 1 3000",
                     "frames 60", "expect title.manager.count 1", "expect title.manager.line.0 Zoé Ñu",
                     "shot " + Kept("manager-accents.png")})),
        0)
        << message_;
    bool file = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options_.home))
        file = file || entry.path().filename() == "Zoé Ñu.dat";
    EXPECT_TRUE(file);
}

// A stalled frame can bring a whole name and its Enter at once: the name is kept whole.
TEST_F(FrontEnd, ANameTypedWithItsEnterInOneFrameIsKeptWhole) {
    StartOnTitle("");
    ASSERT_EQ(Run(OnTitle({
                  "expect title.prompt 1",
                  "text doc",
                  "key Enter",
                  "until title.prompt 0 3000",
                  "expect title.welcome Howdy Doc",
                  "expect settings.ProfileName Doc",
              })),
              0)
        << message_;
}

TEST_F(FrontEnd, AProfileWithoutANameIsDeletedAndTheManagerOpens) {
    std::string stray, bob;
    StartOnTitle("", [&] {
        CreatePlayerProfile("Bob");
        bob = ProfileFilePath("Bob");
        // A file named ".dat" and no name remembered.
        stray = Game->ProfilePath + ".dat";
        ASSERT_TRUE(platform::WriteWholeFile(stray, std::string(16, '\0')));
        Game->ProfileName.clear();
        Game->IniUpdate(1);
    });
    ASSERT_EQ(Run(OnTitle({
                  "expect title.manager 1",
                  "expect title.prompt 0",
                  "expect dialog.0.caption Choose Dustrunner",
                  "shot manager.png",
                  // Leaving the manager without a choice takes the first player listed.
                  "key Escape",
                  "until title.manager 0 3000",
                  "expect title.welcome Howdy Bob",
                  "expect settings.ProfileName Bob",
                  "expect screen title",
              })),
              0)
        << message_;
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_TRUE(std::filesystem::exists(bob));
}

// A remembered profile whose file exists but cannot be read (a folder in its place here: the tests run as
// root, whom no file mode stops) is never written over: the player is told with the file named and
// chooses another in the manager.
TEST_F(FrontEnd, AnUnreadableProfileIsLeftAsItIsAndTheManagerOpens) {
    std::string rider;
    StartOnTitle("", [&] {
        CreatePlayerProfile("Bob");
        CreatePlayerProfile("Rider");
        rider = ProfileFilePath("Rider");
        std::filesystem::remove(rider);
        std::filesystem::create_directory(rider);
    });
    ASSERT_EQ(Run(OnTitle({
                  "expect title.manager 1",
                  "dump unreadable.json",
                  "expect dialog.0.caption Choose Dustrunner",
                  "key Escape",
                  "until title.manager 0 3000",
                  "expect title.welcome Howdy Bob",
                  "expect settings.ProfileName Bob",
              })),
              0)
        << message_;
    EXPECT_EQ(DumpedValue(dir_ + "/unreadable.json", "notice"),
              "Could not read file '" + rider + "': Is a folder, not a file");
    EXPECT_TRUE(std::filesystem::is_directory(rider));
    EXPECT_NE(ReadText(std::filesystem::path(rider).parent_path().parent_path().string() + "/ErrorLog.txt")
                  .find("Could not read file '" + rider + "'"),
              std::string::npos);
}

TEST_F(FrontEnd, TheDepthButtonsAreInertInAWindowAndDirectXAlways) {
    StartOnTitle("Ada", [] { Game->FullScreen = 0; });
    ASSERT_EQ(Run(OnTitle({
                  kOptions,
                  "until screen options 3000",
                  "until fade.active 0 2000",
                  "expect options.fullscreen 0",
                  "expect options.depth 32",
                  "expect options.button.32.disabled 1",
                  "expect options.button.32.clickable 0",
                  "expect options.button.16.disabled 1",
                  "expect options.button.16.clickable 0",
                  // No DirectX on this platform: shown disabled, OpenGL chosen, whatever the setting holds.
                  "expect options.button.directx.disabled 1",
                  "expect options.button.directx.clickable 0",
                  "expect options.button.opengl.disabled 0",
                  "shot " + Kept("options.png"),
                  "dump options.json",
              })),
              0)
        << message_;
    // Clicks on both depth buttons change nothing and make no sound; the hints switch beside them works.
    const auto click = [&](const std::string& button) {
        const std::string file = dir_ + "/options.json";
        return "click " + DumpedValue(file, "options.button." + button + ".x") + " " +
               DumpedValue(file, "options.button." + button + ".y");
    };
    const std::string file = dir_ + "/options.json";
    const std::string driver = DumpedValue(file, "options.driver");
    const int left = std::stoi(DumpedValue(file, "options.slider.sound.left"));
    const int right = std::stoi(DumpedValue(file, "options.slider.sound.right"));
    const std::string sliderMiddle =
        std::to_string((left + right) / 2) + " " + DumpedValue(file, "options.slider.sound.y");
    ASSERT_EQ(Run(OnTitle({
                  kOptions,
                  "until screen options 3000",
                  "until fade.active 0 2000",
                  "sounds before.txt",
                  click("32"),
                  "frames 10",
                  click("16"),
                  "frames 10",
                  click("directx"),
                  "frames 10",
                  "sounds depth.txt",
                  "expect options.driver " + driver,
                  "expect options.depth 32",
                  "expect options.fullscreen 0",
                  "expect options.hints 1",
                  click("showhints"),
                  "frames 10",
                  "expect options.hints 0",
                  // The effects slider held at its middle: heard at once with a click, written on leaving.
                  "sounds none.txt",
                  "down " + sliderMiddle,
                  "frames 5",
                  "up " + sliderMiddle,
                  "frames 2",
                  "expect options.sound 50",
                  "sounds slider.txt",
                  // "ok" goes back to the title, which reads the player's record from the profile again.
                  click("ok"),
                  "until screen title 3000",
                  "until fade.active 0 2000",
                  "expect save.showHints 0",
                  "expect settings.FullScreen 0",
                  "expect settings.SoundVolume 50",
              })),
              0)
        << message_;
    EXPECT_EQ(ReadText(dir_ + "/depth.txt"), "");
    EXPECT_NE(ReadText(dir_ + "/slider.txt").find("buttonclick"), std::string::npos)
        << ReadText(dir_ + "/slider.txt");
}

// Alt+Enter while the options show: the toggle and the depth buttons follow the display each way.
TEST_F(FrontEnd, TheOptionsFollowAltEnter) {
    StartOnTitle("Ada", [] { Game->FullScreen = 1; });
    // A first start makes the profile; the keys of a start that has to make it stay blocked.
    ASSERT_EQ(Run(OnTitle({})), 0) << message_;
    const auto altEnter = std::vector<std::string>{"keydown LAlt", "frames 2",   "key Enter",
                                                   "frames 2",     "keyup LAlt", "frames 3"};
    // (full screen, toggle picture, the other depth button clickable)
    const auto shows = [](int full) {
        return std::vector<std::string>{"expect options.fullscreen " + std::to_string(full),
                                        std::string("expect options.button.fullscreen.picture ") +
                                            (full ? "ON" : "OFF"),
                                        "expect options.button.16.clickable " + std::to_string(full),
                                        "expect options.button.32.clickable " + std::to_string(full)};
    };
    std::vector<std::string> lines = {kOptions, "until screen options 3000", "until fade.active 0 2000"};
    bool first = true;
    for (int full : {1, 0, 1}) {
        if (!first) lines.insert(lines.end(), altEnter.begin(), altEnter.end());
        first = false;
        auto expect = shows(full);
        lines.insert(lines.end(), expect.begin(), expect.end());
    }
    ASSERT_EQ(Run(OnTitle(lines)), 0) << message_;
}

TEST_F(FrontEnd, TheInGameMenuOpensOverTheRoundAndQuitLeadsToTheTitle) {
    options_.firstScreen = [] { return StartRound("Cody", 1, 2); };
    ASSERT_EQ(RunScript("screens/ingame-menu.txt"), 0) << message_;
    Keep("ingame-menu.png");
    const std::string file = dir_ + "/menu.json";
    const std::string quit =
        "click " + DumpedValue(file, "menu.button.quit.x") + " " + DumpedValue(file, "menu.button.quit.y");
    ASSERT_EQ(Run({
                  "until screen game 2000",
                  "wait 1500",
                  "key Escape",
                  "until menu.active 1 1000",
                  "wait 400",
                  quit,
                  "until screen title 3000",
                  "expect menu.active 0",
                  "until fade.active 0 2000",
                  "expect title.welcome Howdy Cody",
              }),
              0)
        << message_;
}

} // namespace
