// Runs the real game on the built data folder with a screen that shows cards, buttons and text in the
// game's fonts, and saves the picture as build/showcase.png (the README's screenshot).
#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "gfx/TColor.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TSlideLineList.h"
#include "gfx/TSprite.h"
#include "harness/ScriptRunner.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// "ABCXYZ" measured with each bitmap font as the game loaded it.
std::vector<double> capitalHeights;

// A screen made only for the screenshot. Load places the cards, the menu and the sliding greeting;
// Start begins the slide and a fade-in; Logic advances the slide; and Draw paints everything over
// the background each frame.
class TShowcaseScreen : public TScreen {
public:
    std::shared_ptr<TGameImage> cards, back;
    std::vector<std::shared_ptr<TSprite>> sprites;
    TSlideLineList lines;

    void Load() override {
        name = "showcase";
        // capitalHeights lives at file scope so the test can check the measurements after the
        // harness run has ended; clearing it keeps a second load from pushing more than three.
        capitalHeights.clear();
        for (auto& font : {BitmapFontOldTown, BitmapFontNashville, BitmapFontPointedly})
            capitalHeights.push_back(font->StringHeight("ABCXYZ"));
        ImageLoad("level3.jpg", 0);
        cards = TGameImage::Create(Game->ImagePath + "cards.png", 0, 1);
        cards->LoadAnim(Game->ImagePath + "cards.png", 90, 124, 0, 52, 0, 1);
        back = TGameImage::Create(Game->ImagePath + "card_back.png", 0, 1);
        // Seven columns of three cards, 90 pixels apart across and 30 down, with only the bottom
        // row face up. A face-up card shows frame (column * 7 + 3) % 52, so column 2 shows frame
        // 17.
        for (int column = 0; column < 7; column++) {
            for (int row = 0; row < 3; row++) {
                bool faceUp = row == 2;
                auto s =
                    TSprite::Create(faceUp ? cards : back, 130.0f + column * 90.0f, 190.0f + row * 30.0f);
                s->ImageFrame = faceUp ? (column * 7 + 3) % 52 : 0;
                s->SetShadow(1, 3, 3, 0.4f);
                sprites.push_back(s);
            }
        }
        auto pile = TSprite::Create(cards, 400, 470);
        pile->ImageFrame = 12;
        pile->SetShadow(1, 3, 3, 0.4f);
        sprites.push_back(pile);
        Menu = TMenu::Create("buttonMO", "buttonclick", 0, 520, 10);
        Menu->AddQuickAuto("Play", "");
        Menu->AddQuickAuto("Options", "");
        Menu->MakeRow(20);
        Menu->SetY(530);
        for (const char* name : {"Play", "Options"})
            Menu->FindButton(name)->SetFixedGlowOnMO(0.45f, 0.01f, 1);
        // A greeting that glides in from the left, written in the current font.
        platform::ImageFont::SetCurrent(FontOldTown30);
        const std::string greeting = "Welcome, stranger";
        float x = (800 - platform::ImageFont::TextWidth(greeting)) / 2.0f;
        platform::ImageFont::SetCurrent(nullptr);
        lines.Clear();
        lines.Color->Set(250, 235, 200);
        lines.Add(greeting, -400, 322, x, 322, 600);
    }
    void Start() override {
        TScreen::Start();
        lines.Start();
        Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
    }
    int Logic() override {
        TScreen::Logic();
        lines.Manage();
        return 0;
    }
    void Draw() override {
        TScreen::Draw();
        for (auto& s : sprites)
            s->Draw();
        auto& d = platform::Services().display();
        d.SetBlend(platform::Blend::Alpha);
        platform::ImageFont::SetCurrent(FontOldTown55);
        // The title is drawn twice: first in dark brown, 3 pixels right and down, as a shadow,
        // then in gold on top.
        const std::string title = "Dustrunner Solitaire";
        d.SetColor(40, 20, 8);
        platform::ImageFont::DrawText(title, (800 - platform::ImageFont::TextWidth(title)) / 2.0f + 3, 43);
        d.SetColor(240, 190, 80);
        platform::ImageFont::DrawText(title, (800 - platform::ImageFont::TextWidth(title)) / 2.0f, 40);
        d.SetColor(255, 255, 255);
        BitmapFontNashville->DrawAlignedWithShadow("Stage 3: the mesa", 400, 370, 1, 1, 1);
        BitmapFontPointedly->DrawAlignedWithShadow("$1,250", 700, 470, 1, 1, 1);
        platform::ImageFont::SetCurrent(FontOldTown30);
        lines.Draw();
        platform::ImageFont::SetCurrent(FontOldTown19);
        d.SetColor(250, 235, 200);
        platform::ImageFont::DrawText("Cash", 670, 440);
        d.SetColor(255, 255, 255);
        platform::ImageFont::SetCurrent(nullptr);
    }
};

TEST(Showcase, TheGameDrawsCardsButtonsAndTextFromItsData) {
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder, which serves as the
    // game's home for this run only and is removed at the end.
    char tmpl[] = "/tmp/dustrunner-showcase-XXXXXX";
    std::string home = mkdtemp(tmpl);
    HarnessOptions options;
    options.dataDir = DUSTRUNNER_DATA_DIR;
    options.home = home;
    options.noSplash = true;
    options.firstScreen = [] { return std::make_shared<TShowcaseScreen>(); };
    const std::string shot = DUSTRUNNER_SHOWCASE_PNG;
    // The script runs 45 frames, checks that the showcase screen is current, moves the pointer to
    // (330, 560), runs 20 more frames and saves the shot.
    ScriptRunner runner({"frames 45", "expect screen showcase", "move 330 560", "frames 20", "shot " + shot},
                        home);
    ASSERT_EQ(runner.Run(options), 0) << runner.Message();

    // There is one height per bitmap font, and each must lie between 8 and 80 pixels, showing that
    // the fonts loaded with real glyphs.
    ASSERT_EQ(capitalHeights.size(), 3u);
    for (double h : capitalHeights) {
        EXPECT_GT(h, 8.0);
        EXPECT_LT(h, 80.0);
    }

    platform::Pixmap picture;
    ASSERT_TRUE(platform::LoadImageFile(shot, picture));
    // The bottom card of the first column is a face card: white paper, not the red back.
    const auto* paper = picture.At(130, 265);
    // A sum above 600 means the three channels average over 200, close to white.
    EXPECT_GT(paper[0] + paper[1] + paper[2], 600);
    const auto* cardBack = picture.At(130, 140);
    EXPECT_GT(cardBack[0], cardBack[2] + 40) << "the patterned back is red-brown";
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing after the checks have run.
    std::filesystem::remove_all(home, ec);
}

} // namespace
