// The writing on the paper dialogs, measured on harness screenshots as a player sees it: the letters
// stand at least 4.5:1 against the paper (the usual line for body text) in every kind of paper dialog.
#include "GameHarnessFixture.h"
#include "harness/FirstScreens.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class TScreen;

namespace {

double Linear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* p) {
    return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Box {
    int x0, y0, x1, y1;
};

// The paper is the middle luminance of the box (most of it is paper); the letters are the commonest
// luminance among the pixels that stand apart from the paper (their bodies, not their edges).
double LetterContrast(const platform::Pixmap& picture, Box box) {
    std::vector<double> all;
    for (int y = box.y0; y < box.y1; y++)
        for (int x = box.x0; x < box.x1; x++)
            all.push_back(Luminance(picture.At(x, y)));
    std::vector<double> sorted = all;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double paper = sorted[sorted.size() / 2];
    std::array<int, 64> bins{};
    for (double l : all)
        if (Contrast(l, paper) >= 1.25) bins[std::min(63, static_cast<int>(l * 64))]++;
    const auto mode = std::max_element(bins.begin(), bins.end()) - bins.begin();
    if (bins[static_cast<size_t>(mode)] == 0) return 1.0;
    return Contrast(paper, (static_cast<double>(mode) + 0.5) / 64);
}

struct PaperCase {
    const char* name;
    std::function<std::shared_ptr<TScreen>()> start;
    std::vector<std::string> script; // ends with the dialog on screen
    Box text;                        // where its writing is
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<PaperCase> Cases() {
    return {
        {"HowToPlay",
         [] { return StartRound("Ink", 1, 1); },
         {"until game.intro 0 5000", "wait 600"},
         {175, 185, 630, 410}},
        {"StageObjective",
         [] { return StartRound("Ink", 6, 1); },
         {"until dialogs.count 1 5000", "wait 800"},
         {250, 235, 550, 305}},
        {"MiniGameHint",
         [] { return StartMiniGame("Ink", 6, 1, 15); },
         {"until dialogs.count 1 5000", "wait 800", "click 400 389", "until game.miniGameActive 1 10000",
          "until minigame.hint 1 10000", "wait 400"},
         {175, 185, 630, 410}},
        {"NamePrompt",
         [] { return StartTitle(""); },
         {"until title.prompt 1 3000", "wait 800"},
         {215, 190, 590, 232}},
        {"BuyDialog",
         [] { return StartStore("Ink", 1, 1); },
         {"until fade.active 0 3000", "click 78 78", "wait 800"},
         {230, 100, 570, 220}},
    };
}

class PaperInk : public GameHarnessFixture, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperInk, TheLettersStandAtLeastFourAndAHalfToOneAgainstThePaper) {
    const auto& c = GetParam();
    options_.firstScreen = c.start;
    auto script = c.script;
    script.push_back("shot paper.png");
    ASSERT_EQ(Run(script), 0) << message_;
    platform::Pixmap picture;
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/paper.png", picture));
    EXPECT_GE(LetterContrast(picture, c.text), 4.5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPaperDialog, PaperInk, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
