// The stage map driven through the script harness as a player would: a profile prepared with a stage, the
// newest open stage and a round, then real clicks and keys on the map. Pictures of the map are kept in the
// build folder (levelselect-entry.png, levelselect-scrolled.png, levelselect-chosen.png).
#include "GameHarnessFixture.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "cards/TGameScreen.h"
#include "cards/TLevelSelectScreen.h"
#include "cards/TPlayer.h"
#include "harness/FirstScreens.h"
#include "harness/ScriptRunner.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where the map puts each stage's marker once the entry zoom has centred the current stage: the stage's
// map position plus the scroll, which keeps the map inside the screen.
struct MarkerAt {
    int x, y;
};
MarkerAt EntryMarker(int current, int stage) {
    const int mapX[] = {154, 418, 548, 591, 448, 402, 514, 617, 677, 697};
    const int mapY[] = {127, 121, 176, 222, 338, 436, 538, 639, 624, 699};
    int scrollX = 400 - std::clamp(mapX[current - 1], 400, 537);
    int scrollY = 300 - std::clamp(mapY[current - 1], 300, 637);
    return {mapX[stage - 1] + scrollX, mapY[stage - 1] + scrollY};
}

std::string ClickOn(int current, int stage) {
    auto m = EntryMarker(current, stage);
    return "click " + std::to_string(m.x) + " " + std::to_string(m.y);
}

// A screen that stands in for one still to come (the store, the title): it only names itself.
class StandIn : public TScreen {
public:
    explicit StandIn(std::string n) : name_(std::move(n)) {}
    void Load() override { name = name_; }

private:
    std::string name_;
};

class LevelSelect : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        if (IsSkipped()) return;
        options_.seed = 7;
        Prepare(1, 1, 1);
    }
    // The map as the first screen for a profile at that stage and round, with stages up to `unlocked`
    // open (the stage record's own limits apply), saved before the map starts. Hints are off so that a
    // round starts without its welcome.
    void Prepare(int stage, int unlocked, int round, int stageCash = 0) {
        options_.firstScreen = [=, this] {
            auto screen = StartLevelSelect("Mapper", stage, round);
            auto& player = *GameScreen->Player;
            player.Unlocked = unlocked;
            player.SaveData.showHints = 0;
            player.SaveData.StageStartScore = stageCash;
            player.WriteProfile(Game->CurrentProfile.get());
            if (adjust_) adjust_(player);
            return screen;
        };
    }
    std::string Read(const std::string& file) {
        std::ifstream in(dir_ + "/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static std::string Kept(const std::string& name) {
        return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
    }

    std::function<void(TPlayer&)> adjust_;
};

// The entry: a fade, then the zoom from the whole map in to the current stage; the pointer starts in the
// middle so that nothing scrolls by itself.
const std::vector<std::string> kEntered = {
    "until stage.zoom 1 3000",
    "until stage.zoom 0 3000",
    "expect screen levelselect",
    "move 400 300",
    "frames 2",
};

std::vector<std::string> Script(std::vector<std::string> lines) {
    std::vector<std::string> all = kEntered;
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

TEST_F(LevelSelect, ALockedStageOnlyPlaysInvalid) {
    Prepare(2, 3, 4);
    ASSERT_EQ(Run(Script({
                  "sounds before.txt",
                  "expect stage.marker.5.state locked",
                  ClickOn(2, 5),
                  "frames 3",
                  "sounds locked.txt",
                  "expect stage.ClickedIndex -1",
                  "expect stage.MOIndex 4",
                  "expect stage.zoom 0",
                  "wait 1500",
                  "expect screen levelselect",
                  "expect player.Level 2",
                  "expect player.Unlocked 3",
                  "expect save.round 4",
              })),
              0)
        << message_;
    auto sounds = Read("locked.txt");
    EXPECT_NE(sounds.find("invalid"), std::string::npos) << sounds;
    EXPECT_EQ(sounds.find("zoomout"), std::string::npos) << sounds;
}

struct Choice {
    const char* how; // the script line that chooses
    int clicked;     // stage the map zooms in on
    int round;       // the round the game starts at
};

TEST_F(LevelSelect, TheCurrentStageKeepsItsRoundAnotherOpenStageStartsAtRoundOne) {
    // Stage 3 is current at round 6 with stage 4 open: a click on it, Enter or "play" carry on with
    // round 6; the passed stage 2 and the newest stage 4 start at round 1.
    const std::vector<Choice> choices = {
        {"current", 3, 6}, {"enter", 3, 6}, {"play", 3, 6}, {"passed", 2, 1}, {"newest", 4, 1},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.how);
        Prepare(3, 4, 6, 1234);
        std::string how = c.how;
        std::string line = how == "enter"  ? "key Enter"
                           : how == "play" ? "click 122 418"
                                           : ClickOn(3, c.clicked);
        ASSERT_EQ(Run(Script({
                      "sounds before.txt",
                      line,
                      "frames 2",
                      "expect stage.ClickedIndex " + std::to_string(c.clicked - 1),
                      "expect stage.zoom 1",
                      "sounds chosen.txt",
                      "expect player.Level " + std::to_string(c.clicked),
                      "expect save.round " + std::to_string(c.round),
                      "expect player.Unlocked 4",
                  })),
                  0)
            << message_;
        auto sounds = Read("chosen.txt");
        EXPECT_NE(sounds.find("zoomout"), std::string::npos) << sounds;
    }
}

// The harness's `stage N` chooses a stage as a player does: the pointer held at the edge scrolls the map
// until the marker shows, then a click on it (from stage 10, stage 1 lies above the screen).
TEST_F(LevelSelect, TheStageCommandScrollsToAMarkerAndClicksIt) {
    Prepare(10, 10, 4);
    ASSERT_EQ(Run(Script({
                  "expect stage.marker.1.state passed",
                  "stage 1",
                  "expect stage.ClickedIndex 0",
                  "until screen game 10000",
                  "expect player.Level 1",
                  "expect save.round 1",
              })),
              0)
        << message_;
    EXPECT_NE(Run(Script({"stage 11"})), 0);
    EXPECT_NE(message_.find("'stage' needs a stage from 1 to 10"), std::string::npos) << message_;
}

TEST_F(LevelSelect, TheScrollStaysInsideTheMap) {
    // Stage 10 lies in the bottom-right corner: the entry zoom stops at the map's edge there.
    Prepare(10, 10, 1);
    ASSERT_EQ(Run(Script({
                  "expect stage.ScrollX -137",
                  "expect stage.ScrollY -337",
                  "expect stage.marker.10.x 560",
                  "expect stage.marker.10.state current",
                  "move 799 599",
                  "wait 1000",
                  "expect stage.ScrollX -137",
                  "expect stage.ScrollY -337",
                  "move 0 0",
                  "wait 200",
                  "dump moving.json",
                  "wait 2000",
                  "expect stage.ScrollX 0",
                  "expect stage.ScrollY 0",
                  "expect stage.marker.1.x 154",
                  "expect stage.marker.1.y 127",
                  "move 0 300",
                  "wait 500",
                  "expect stage.ScrollX 0",
                  "expect stage.ScrollY 0",
                  "move 759 300         # half way into the right edge's zone: half speed",
                  "wait 500",
                  "dump slow.json",
                  "move 400 300",
                  "wait 500",
                  "dump still.json",
                  "shot " + Kept("levelselect-scrolled.png"),
              })),
              0)
        << message_;
    auto value = [&](const std::string& file, const std::string& key) {
        auto text = Read(file);
        auto at = text.find("\"" + key + "\": \"");
        EXPECT_NE(at, std::string::npos) << key << " in " << file;
        return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + key.size() + 5);
    };
    // On the way from the corner: part of the way, never past the edge.
    EXPECT_GT(value("moving.json", "stage.ScrollX"), -137);
    EXPECT_LT(value("moving.json", "stage.ScrollX"), 0);
    EXPECT_GT(value("moving.json", "stage.ScrollY"), -337);
    EXPECT_LT(value("moving.json", "stage.ScrollY"), 0);
    // 40 pixels into the right edge's zone the map moves at half speed: one pixel per tick.
    EXPECT_NEAR(value("slow.json", "stage.ScrollX"), -100, 3);
    EXPECT_EQ(value("slow.json", "stage.ScrollX"), value("still.json", "stage.ScrollX"));
    EXPECT_EQ(value("still.json", "stage.ScrollY"), 0);
}

// No marker ever lies under a button, at any scroll the player can reach (the map held inside the screen:
// x from -137 to 0, y from -337 to 0), and no label covers a marker, another label or a button. The
// markers stand where the map puts them; where a label would cover another marker it moves, not the
// marker. Pictures of the map at its start (stage 1 current: the top-left corner) and at the other
// extremes are kept: levelselect-start.png, levelselect-bottom-right.png, levelselect-bottom-left.png,
// levelselect-top-right.png.
TEST_F(LevelSelect, NoMarkerGoesUnderAButtonAndNoLabelCoversAMarkerAtAnyScroll) {
    using Rect = TLevelSelectScreen::Rect;
    adjust_ = [](TPlayer&) { LevelSelectScreen->StoreScreen = std::make_shared<StandIn>("store"); };
    ASSERT_EQ(Run(Script({
                  "expect stage.ScrollX 0",
                  "expect stage.ScrollY 0",
                  "dump start.json",
                  "shot " + Kept("levelselect-start.png"),
                  "move 799 599",
                  "wait 4000",
                  "expect stage.ScrollX -137",
                  "expect stage.ScrollY -337",
                  "dump far.json",
                  "shot " + Kept("levelselect-bottom-right.png"),
                  "move 0 599",
                  "wait 2000",
                  "shot " + Kept("levelselect-bottom-left.png"),
                  "move 799 0",
                  "wait 4000",
                  "shot " + Kept("levelselect-top-right.png"),
              })),
              0)
        << message_;
    auto number = [&](const std::string& dump, const std::string& key) {
        const std::string value = DumpedValue(dir_ + "/" + dump, key);
        EXPECT_NE(value, "<missing>") << key;
        return static_cast<float>(std::atof(value.c_str()));
    };
    auto rect = [&](const std::string& dump, const std::string& prefix) {
        return Rect{number(dump, prefix + "left"), number(dump, prefix + "top"), number(dump, prefix + "w"),
                    number(dump, prefix + "h")};
    };
    // The buttons stay where they are; the markers and the labels move with the map.
    std::vector<Rect> buttons;
    for (int i = 0; i < 3; i++) {
        const std::string p = "menu." + std::to_string(i) + ".";
        buttons.push_back({number("start.json", p + "x"), number("start.json", p + "y"),
                           number("start.json", p + "w"), number("start.json", p + "h")});
    }
    std::vector<Rect> markers, labels; // on the map: their place at scroll (0, 0)
    for (int stage = 1; stage <= 10; stage++) {
        markers.push_back(rect("start.json", "stage.marker." + std::to_string(stage) + "."));
        labels.push_back(rect("start.json", "stage.label." + std::to_string(stage) + "."));
        // The far corner's dump: the same map places moved by the scroll.
        const Rect far = rect("far.json", "stage.marker." + std::to_string(stage) + ".");
        EXPECT_FLOAT_EQ(far.x, markers.back().x - 137);
        EXPECT_FLOAT_EQ(far.y, markers.back().y - 337);
        // The marker stands where the map puts it.
        EXPECT_FLOAT_EQ(markers.back().x + markers.back().w / 2, static_cast<float>(EntryMarker(1, stage).x));
        EXPECT_FLOAT_EQ(markers.back().y + markers.back().h / 2, static_cast<float>(EntryMarker(1, stage).y));
        EXPECT_GT(labels.back().w, 0);
    }
    for (size_t i = 0; i < labels.size(); i++)
        for (size_t k = 0; k < labels.size(); k++) {
            EXPECT_FALSE(labels[i].Overlaps(markers[k]))
                << "the label of stage " << i + 1 << ", marker " << k + 1;
            if (k != i) {
                EXPECT_FALSE(labels[i].Overlaps(labels[k]))
                    << "the labels of stages " << i + 1 << " and " << k + 1;
            }
        }
    int crossings = 0;
    for (int sx = -137; sx <= 0; sx++)
        for (int sy = -337; sy <= 0; sy++)
            for (size_t i = 0; i < markers.size(); i++) {
                const auto at = [&](Rect r) {
                    r.x += static_cast<float>(sx);
                    r.y += static_cast<float>(sy);
                    return r;
                };
                for (size_t b = 0; b < buttons.size(); b++) {
                    if (!at(markers[i]).Overlaps(buttons[b]) && !at(labels[i]).Overlaps(buttons[b])) continue;
                    if (crossings++ < 5)
                        ADD_FAILURE() << "stage " << i + 1 << " under button " << b << " at scroll " << sx
                                      << ", " << sy;
                }
            }
    EXPECT_EQ(crossings, 0);
}

TEST_F(LevelSelect, StageTwoIsCurrentOnceStageOneIsComplete) {
    // The record after the tenth round of a completed first stage: stage 2 current and the newest open.
    Prepare(2, 2, 1);
    ASSERT_EQ(Run(Script({
                  "shot " + Kept("levelselect-entry.png"),
                  "expect stage.marker.1.state passed",
                  "expect stage.marker.2.state current",
                  "expect stage.marker.3.state locked",
                  "expect stage.marker.10.state locked",
                  "expect stage.MOIndex -1",
                  "move " + std::to_string(EntryMarker(2, 1).x) + " " + std::to_string(EntryMarker(2, 1).y),
                  "frames 2",
                  "expect stage.MOIndex 0",
                  "expect stage.marker.1.lit 1",
                  // A key shows the keyboard's highlight on "play": the marker under the pointer gives way.
                  "key Tab",
                  "frames 2",
                  "expect focus play",
                  "expect stage.MOIndex 0",
                  "expect stage.marker.1.lit 0",
                  "expect stage.marker.2.lit 0",
                  "key Enter",
                  "wait 250",
                  "shot " + Kept("levelselect-chosen.png"),
                  "until screen game 3000",
                  "expect player.Level 2",
                  "expect save.round 1",
                  "expect game.objectiveTriggerHappy 8",
              })),
              0)
        << message_;
    platform::Pixmap picture;
    ASSERT_TRUE(platform::LoadImageFile(Kept("levelselect-entry.png"), picture));
    // The map's paper, not the black of an empty screen, away from the markers and buttons.
    const auto* paper = picture.At(300, 420);
    EXPECT_GT(paper[0] + paper[1] + paper[2], 300);
}

TEST_F(LevelSelect, AChosenStageIsPlayedAndEscapeNoLongerLeavesIt) {
    ASSERT_EQ(Run(Script({
                  ClickOn(1, 1),
                  "key Escape",
                  "frames 2",
                  "key Escape",
                  "until screen game 3000",
                  "wait 1600",
                  "play 5",
                  "expect player.Level 1",
                  "expect game.objectiveCash 4000",
              })),
              0)
        << message_;
}

TEST_F(LevelSelect, ARecordOutsideTheStagesStillPlaysAStageOfTheMap) {
    struct Record {
        int level, unlocked;
        int current;               // the stage the map shows as current and plays
        const char *below, *above; // the states of the stages beside it
    };
    // Stage 11 (all ten stages done) never reaches past the ten stages of the map; a stage beyond the
    // newest open one (a damaged file) stays playable without opening the stages between.
    const Record records[] = {{11, 11, 10, "passed", ""}, {5, 2, 5, "locked", "locked"}};
    for (const auto& r : records) {
        SCOPED_TRACE(r.level);
        adjust_ = [r](TPlayer& player) {
            player.Level = r.level;
            player.Unlocked = r.unlocked;
        };
        std::vector<std::string> lines = {
            "expect stage.marker." + std::to_string(r.current) + ".state current",
            "expect stage.marker." + std::to_string(r.current - 1) + ".state " + r.below,
            "key Space",
            "until screen game 3000",
            "expect player.Level " + std::to_string(r.current),
        };
        if (*r.above)
            lines.insert(lines.begin(),
                         "expect stage.marker." + std::to_string(r.current + 1) + ".state " + r.above);
        ASSERT_EQ(Run(Script(lines)), 0) << message_;
    }
}

TEST_F(LevelSelect, TheButtonsLeadToTheStoreAndTheTitle) {
    struct Way {
        const char* how;
        const char* screen;
    };
    // With the store there, the column is play, store, menu.
    const Way ways[] = {{"click 122 474", "store"}, {"click 122 530", "title"}, {"key Escape", "title"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        auto store = std::make_shared<StandIn>("store");
        auto title = std::make_shared<StandIn>("title");
        adjust_ = [store, title](TPlayer&) {
            LevelSelectScreen->StoreScreen = store;
            GameScreen->TitleScreen = title;
        };
        ASSERT_EQ(Run(Script({
                      way.how,
                      "until screen " + std::string(way.screen) + " 2000",
                      "expect player.Level 1",
                      "expect save.round 1",
                  })),
                  0)
            << message_;
        // The store goes back to the map when it is left.
        EXPECT_EQ(store->Destination != nullptr, std::string(way.screen) == "store");
        store->Destination.reset();
    }
}

} // namespace
