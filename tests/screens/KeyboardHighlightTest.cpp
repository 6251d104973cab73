// The keyboard's highlight and the pointer through the script harness as a player meets them on the title
// and in the player manager: only one control looks chosen at a time, the name prompt takes the highlight
// from the manager behind it, Alt+Enter never presses the highlighted button, and a name that is too long
// or blank is refused where the player can see why. Pictures are kept in the build folder
// (title-one-highlight.png, prompt-highlight.png, name-full.png, name-blank.png).
#include "GameFixture.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "harness/FirstScreens.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Kept(const std::string& name) {
    return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
}

class KeyboardHighlight : public HarnessFixture {
protected:
    void SetUp() override {
        HarnessFixture::SetUp();
        UseWholeGame(DUSTRUNNER_DATA_DIR, 5);
    }
    // The title as the program's first screen, for the remembered profile (none: the first launch).
    void StartOnTitle(const std::string& profile) {
        options_.firstScreen = [=] { return StartTitle(profile); };
    }
    // The title in and settled; the pointer rests on "store" (centre 400, 310) and the keys have taken the
    // highlight down to "changeplayer" (the first key only shows it, on "play").
    static std::vector<std::string> HighlightOnChangePlayer(std::vector<std::string> lines) {
        std::vector<std::string> all = {"until screen title 2000",
                                        "until fade.active 0 2000",
                                        "expect title.prompt 0",
                                        "move 400 310",
                                        "frames 5",
                                        "expect menu.1.name STORE",
                                        "expect menu.1.lit 1"};
        for (int i = 0; i < 5; i++) {
            all.push_back("key Down");
            all.push_back("frames 1");
        }
        all.push_back("frames 3");
        all.push_back("expect focus changeplayer");
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }
    // How bright the top frame of the title button centred at y is in a picture of the run: its chosen
    // look has a brass frame there, its plain look dark wood.
    int FrameBrightness(const std::string& shot, int centreY) {
        platform::Pixmap picture;
        EXPECT_TRUE(platform::LoadImageFile(shot, picture)) << shot;
        if (picture.width == 0) return 0;
        const auto* p = picture.At(400, centreY - 23 + 2);
        return (p[0] + p[1] + p[2]) / 3;
    }
};

TEST_F(KeyboardHighlight, OnlyTheButtonEnterPressesLooksChosen) {
    StartOnTitle("Dee");
    ASSERT_EQ(Run(HighlightOnChangePlayer({
                  // The pointer rests on "store": only the keyboard's "changeplayer" looks chosen.
                  "expect menu.4.name CHANGEPLAYER",
                  "expect menu.4.lit 1",
                  "expect menu.1.lit 0",
                  "shot " + Kept("title-one-highlight.png"),
                  // Moving the mouse puts the keyboard's highlight out and the pointer's look back.
                  "move 402 312",
                  "frames 3",
                  "dump moved.json",
                  "expect menu.1.lit 1",
                  "expect menu.4.lit 0",
                  "shot moved.png",
                  // A key shows the highlight again where it was; Enter presses it.
                  "key Down",
                  "frames 3",
                  "expect focus changeplayer",
                  "expect menu.1.lit 0",
                  "key Enter",
                  "until title.manager 1 2000",
              })),
              0)
        << message_;
    EXPECT_EQ(DumpedValue(dir_ + "/moved.json", "focus"), "") << "the keyboard's highlight is out";
    EXPECT_GT(FrameBrightness(Kept("title-one-highlight.png"), 478), 150) << "changeplayer's frame";
    EXPECT_LT(FrameBrightness(Kept("title-one-highlight.png"), 310), 150) << "store's frame";
    EXPECT_GT(FrameBrightness(dir_ + "/moved.png", 310), 150) << "store's frame under the moved pointer";
    EXPECT_LT(FrameBrightness(dir_ + "/moved.png", 478), 150) << "changeplayer's frame";
}

// Alt+Enter toggles full screen and never presses the highlighted button, however its keys arrive: Alt
// first or Enter first within one frame, or Alt held from an earlier frame through two toggles.
TEST_F(KeyboardHighlight, AltEnterNeverPressesTheHighlightedButton) {
    const struct {
        const char* name;
        std::vector<std::string> keys;
        int toggles;
    } ways[] = {
        {"alt first", {"keydown LAlt", "key Enter", "keyup LAlt"}, 1},
        {"enter first", {"key Enter", "keydown LAlt", "keyup LAlt"}, 1},
        {"alt held",
         {"keydown LAlt", "frames 2", "key Enter", "frames 3", "key Enter", "frames 3", "keyup LAlt"},
         2},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        StartOnTitle("Dee");
        std::vector<std::string> lines = {"dump before.json"};
        lines.insert(lines.end(), way.keys.begin(), way.keys.end());
        for (const char* line : {"frames 10", "expect title.manager 0", "expect focus changeplayer",
                                 "expect screen title", "dump after.json"})
            lines.push_back(line);
        ASSERT_EQ(Run(HighlightOnChangePlayer(lines)), 0) << message_;
        EXPECT_EQ(DumpedValue(dir_ + "/after.json", "destination"), "") << "no screen was chosen";
        const int before = std::stoi(DumpedValue(dir_ + "/before.json", "fullScreen"));
        const int after = std::stoi(DumpedValue(dir_ + "/after.json", "fullScreen"));
        EXPECT_EQ(after, way.toggles % 2 ? 1 - before : before);
        EXPECT_EQ(std::stoi(DumpedValue(dir_ + "/after.json", "settings.FullScreen")), after);
    }
}

TEST_F(KeyboardHighlight, TheNamePromptTakesTheHighlightFromTheManager) {
    StartOnTitle("Dee");
    ASSERT_EQ(Run({
                  "until screen title 2000",
                  "until fade.active 0 2000",
                  "click 400 478",
                  "until title.manager 1 3000",
                  "frames 30",
                  "key Tab", // shows the highlight on "OK"
                  "frames 1",
                  "key Tab",
                  "frames 1",
                  "expect focus create",
                  "key Enter",
                  "frames 10",
                  "expect dialogs.count 2",
                  "expect dialog.1.kind textinput",
                  "expect focus field",
                  "expect dialog.0.button.1.name CREATE",
                  "expect dialog.0.button.1.lit 0",
                  "shot " + Kept("prompt-highlight.png"),
                  "key Tab",
                  "frames 1",
                  "expect focus ok",
                  "expect dialog.1.button.0.lit 1",
                  "expect dialog.0.button.1.lit 0",
                  "key Tab",
                  "frames 1",
                  "expect focus cancel",
                  "keydown LShift",
                  "key Tab",
                  "frames 1",
                  "keyup LShift",
                  "expect focus ok",
                  "text z",
                  "frames 2",
                  "expect focus field",
                  "expect dialog.1.entry z",
                  "key Tab",
                  "frames 1",
                  "key Tab",
                  "frames 1",
                  "expect focus cancel",
                  "key Enter", // Cancel: back to the manager, nobody made
                  "frames 10",
                  "expect dialogs.count 1",
                  "expect title.manager 1",
                  "expect title.manager.count 1",
              }),
              0)
        << message_;
}

// A name that is full takes no more letters, visibly: the character is refused with the "invalid" sound
// and a line under the field, which goes once the name is shortened; the limit of 10 stays. A blank name
// is refused with the message and a second line that says why.
TEST_F(KeyboardHighlight, ANameTooLongOrBlankIsRefusedWhereThePlayerSeesWhy) {
    StartOnTitle("");
    ASSERT_EQ(Run({
                  "until screen title 2000",
                  "until fade.active 0 2000",
                  "expect title.prompt 1",
                  "text abcdefghij",
                  "frames 3",
                  "expect dialog.0.refused 0",
                  "dump empty-hint.json",
                  "sounds before.txt",
                  "text kl",
                  "frames 3",
                  "sounds refused.txt",
                  "expect dialog.0.entry abcdefghij",
                  "expect dialog.0.refused 2",
                  "expect dialog.0.hint A name is 10 letters at most",
                  "frames 100",
                  "shot " + Kept("name-full.png"),
                  "expect dialog.0.hint A name is 10 letters at most",
                  "key Backspace",
                  "frames 2",
                  "dump shortened.json",
                  "text m",
                  "frames 2",
                  "expect dialog.0.entry abcdefghim",
                  "dump full-again.json",
              }),
              0)
        << message_;
    for (const char* dump : {"/empty-hint.json", "/shortened.json", "/full-again.json"})
        EXPECT_EQ(DumpedValue(dir_ + dump, "dialog.0.hint"), "") << dump;
    EXPECT_NE(ReadText(dir_ + "/refused.txt").find("invalid"), std::string::npos)
        << ReadText(dir_ + "/refused.txt");

    StartOnTitle("");
    ASSERT_EQ(Run({
                  "until screen title 2000",
                  "until fade.active 0 2000",
                  "text    ",
                  "frames 3",
                  "key Enter",
                  "frames 60",
                  "expect dialogs.count 2",
                  "dump blank.json",
                  "shot " + Kept("name-blank.png"),
              }),
              0)
        << message_;
    EXPECT_EQ(DumpedValue(dir_ + "/blank.json", "dialog.1.caption"),
              "That name cannot be used for a player!\nIt needs more than spaces.");
}

} // namespace
