// Every dialog of a round leaves the table as lit as it found it once the dialog has gone, answered with a
// click or with a key: the welcome hint and the stage objective at a stage's first round, the bullet and
// trigger happy hints during play, and a mini-game's how-to. Measured on the frame a player sees, against
// the same table shown without any dialog.
#include "GameHarnessFixture.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "harness/FirstScreens.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The mean luminance of a picture, 0 (black) to 255 (white).
double MeanLuminance(const std::string& file) {
    platform::Pixmap picture;
    if (!platform::LoadImageFile(file, picture) || picture.Empty()) return -1;
    double sum = 0;
    for (int y = 0; y < picture.height; y++)
        for (int x = 0; x < picture.width; x++) {
            const auto* p = picture.At(x, y);
            sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        }
    return sum / (static_cast<double>(picture.width) * picture.height);
}

struct DialogCase {
    const char* name;
    int stage = 1, round = 1;
    bool hints = true;
    int miniGame = 0;          // the special card whose game starts over the round, 0 for none
    const char* gameName = ""; // and that game's name in the state dump
    unsigned seed = 3;
    std::vector<std::string> script; // ends once the dialogs have gone and the table has settled
};

// The round's opening dialogs come in one after another; "answer" clicks each one's button.
const std::vector<std::string> kUntilOpening = {"until dialogs.count 1", "wait 400"};

class TableLight : public GameHarnessFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    // The frame `frames` frames after the script of the case (or, without a dialog, of its table alone).
    double Lit(const DialogCase& c, bool hints, const std::vector<std::string>& script, const char* shot) {
        options_.seedSet = true;
        options_.seed = c.seed;
        options_.firstScreen = [c, hints] {
            auto screen = c.miniGame ? StartMiniGame("Lit", c.stage, c.round, c.miniGame)
                                     : StartRound("Lit", c.stage, c.round);
            auto& save = GameScreen->Player->SaveData;
            save.showHints = hints ? 1 : 0;
            save.triggerHappyHint = save.bulletCardHint = 0;
            GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
            return screen;
        };
        std::vector<std::string> lines = script;
        for (const char* line :
             {"frames 90", "expect dialogs.count 0", "expect fade.active 0", "expect paused 0"})
            lines.emplace_back(line);
        lines.push_back(std::string("shot ") + shot);
        EXPECT_EQ(Run(lines), 0) << message_;
        return MeanLuminance(dir_ + "/" + shot);
    }
};

TEST_P(TableLight, TheTableIsLitOnceTheDialogHasGone) {
    const DialogCase& c = GetParam();
    // The same table with no dialog over it: the first round of a stage without the objective is round 2's
    // table, and a mini-game without its how-to is the game alone.
    DialogCase plain = c;
    std::vector<std::string> plainScript;
    if (!c.miniGame && c.round == 1) plain.round = 2;
    if (c.miniGame) plainScript = {std::string("until minigame.active ") + c.gameName, "frames 60"};
    const double reference = Lit(plain, false, plainScript, "plain.png");
    const double after = Lit(c, c.hints, c.script, "after.png");
    ASSERT_GT(reference, 20) << "the plain table is not lit";
    // Different cards lie on the two tables; a dimmed table is far darker than that.
    EXPECT_GT(after, 0.8 * reference) << c.name << ": luminance " << after << " against " << reference;
}

const DialogCase kCases[] = {
    {.name = "OpeningDialogsByClick", .script = {"until dialogs.count 1", "wait 400", "answer"}},
    {.name = "OpeningDialogsByEnter",
     .script = {"until dialogs.count 1", "wait 400", "key Enter", "wait 1000",
                "expect stage.dialog.0.title STAGE OBJECTIVE", "key Enter", "until dialogs.count 0"}},
    {.name = "ObjectiveBySpace",
     .stage = 3,
     .hints = false,
     .script = {"until dialogs.count 1", "wait 400", "key Space", "until dialogs.count 0"}},
    {.name = "BulletHintByClick", .round = 2, .script = {"frames 60", "fire"}},
    {.name = "BulletHintByKey",
     .round = 2,
     .script = {"frames 60", "key B", "until dialogs.count 1", "wait 400", "key Enter",
                "until dialogs.count 0"}},
    {.name = "TriggerHappyHintByClick",
     .stage = 2,
     .round = 2,
     .seed = 2,
     .script = {"play 5", "expect save.triggerHappyHint 1"}},
    {.name = "TriggerHappyHintByKey",
     .stage = 2,
     .round = 2,
     .seed = 2,
     .script = {"play 5 keys", "expect save.triggerHappyHint 1"}},
    {.name = "MiniGameHowToByClick",
     .round = 2,
     .miniGame = 13,
     .gameName = "shootinggallery",
     .script = {"until minigame.active shootinggallery", "until minigame.hint 1", "answer", "frames 60"}},
    {.name = "MiniGameHowToByEnter",
     .round = 2,
     .miniGame = 15,
     .gameName = "duckshoot",
     .script = {"until minigame.active duckshoot", "until minigame.hint 1", "wait 400", "key Enter",
                "until minigame.hint 0", "frames 60"}},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, TableLight, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
