/*
 * Runs the statistics screen. Load builds the background, the header, a one-button menu and key
 * focus, and calls the game screen's GameStart. Logic sends both "ok" and Escape through Leave,
 * whose guard lets only one fade-out begin. Draw lays down the background, the header, the rows
 * from Rows and then the menu. Rows reads the current player's save data, and calcTime formats its
 * time figures.
 */
#include "screens/TStatsScreen.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "screens/MenuHelpers.h"
#include "screens/TTitleScreen.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TMenu.h"

#include <cstdio>

std::shared_ptr<TStatsScreen> StatsScreen;

namespace {
constexpr int kFadeMs = 500;
// Labels stand at x 78 and values at 722 (drawn with alignment 2), so the two columns mirror one
// margin across an 800-wide layout.
constexpr float kLabelX = 78, kValueX = 800 - 78;
// Rows start 27 below the header image's height and step 47. With a 100-high header the nine rows
// sit at 127, 174, … 503.
constexpr int kFirstRowGap = 27, kRowGap = 47;
// The fastest round of a player who has finished none.
constexpr int kNoFastestRound = 10000;
} // namespace

void TStatsScreen::Load() {
    name = "Stats";
    Image = TGameImage::Create(Game->ImagePath + "statsBG.jpg", -1, 1);
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + "statsHeader.png", -1, 1),
                             ScreenWidth / 2.0f, 0);
    Header->SetShadow(1, 3, 3, 0.4f);
    // The header starts at y 0 and drops by half its image height plus 15. A 120-high image ends
    // at 75.
    if (Header->image) Header->y += Header->image->h / 2.0f + 15;
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    AddOkButton(*Menu);
    Menu->EnableKeyFocus(nullptr);
    // The figures are the saved ones.
    if (GameScreen) GameScreen->GameStart();
}

void TStatsScreen::Start() {
    TScreen::Start();
    // Cleared on every entry so a screen that was left before can be left again.
    leaving_ = false;
    // Each entry starts a 500 ms fade with direction 0. Leave uses direction 1 and the music
    // channel.
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
    // Escape is this screen's own: it leaves as "ok" does.
    Game->IgnoreEscapeKey = 1;
}

int TStatsScreen::Logic() {
    TScreen::Logic();
    if (Menu->Clicked("ok") || KeyHit(27)) Leave();
    return 0;
}

void TStatsScreen::Leave() {
    if (leaving_) return;
    leaving_ = true;
    Game->GameFade->Init(kFadeMs, 1, Game->MusicChannel, 0, 0);
    SetEscDestination();
}

// The destination is Destination first, then the title screen. Only when neither exists does the
// base class decide; otherwise the result is the 500 ms fade length.
int TStatsScreen::SetEscDestination() {
    if (Destination)
        Game->DestinationTScreen = Destination;
    else if (TitleScreen)
        Game->DestinationTScreen = TitleScreen;
    else
        return TScreen::SetEscDestination();
    return kFadeMs;
}

void TStatsScreen::Kill() {
    TScreen::Kill();
}

void TStatsScreen::Draw() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Solid);
    // The background is drawn solid, then blending switches to alpha for the header, text and
    // menu.
    if (Image && Image->image) Image->image->Draw(d, ScreenWidth / 2.0f, ScreenHeight / 2.0f, 0);
    d.SetBlend(platform::Blend::Alpha);
    if (Header) Header->Draw();
    drawStats();
    if (Menu) Menu->Draw(0, 0);
}

// Hours do not wrap: 90000 seconds gives "25:00:00". Output longer than the 32-byte buffer is cut
// off by snprintf.
std::string TStatsScreen::calcTime(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::vector<std::pair<std::string, std::string>> TStatsScreen::Rows() const {
    // Without a game screen or player the list is empty, so drawStats draws nothing.
    if (!GameScreen || !GameScreen->Player) return {};
    const TPlayer& p = *GameScreen->Player;
    const auto& s = p.SaveData;
    auto n = [](int v) { return std::to_string(v); };
    return {
        {"Highest Trigger Happy", n(s.bestTriggerHappy)},
        {"No. of Rounds Played", n(s.roundsPlayed)},
        {"Total Time Played", calcTime(s.totalTime)},
        {"Fastest Round", s.fastestRound == kNoFastestRound ? "N/A" : calcTime(s.fastestRound)},
        {"No. of Perfects", n(s.noOfPerfects)},
        {"No. of Bullets Fired", n(s.bulletsFired)},
        {"No. of Misfires", n(s.noOfMisfires)},
        {"Highest Round Cash", n(s.highestRoundCash)},
        {"Total Cash", n(p.Score)},
    };
}

void TStatsScreen::drawStats() {
    auto& font = BitmapFontPointedly;
    if (!font) return;
    // Without a header image the first row sits at 27.
    float y = static_cast<float>((Header && Header->image ? Header->image->h : 0) + kFirstRowGap);
    for (const auto& [label, value] : Rows()) {
        font->DrawAlignedWithShadow(label, kLabelX, y, 0, 0, 0);
        font->DrawAlignedWithShadow(value, kValueX, y, 2, 0, 0);
        y += kRowGap;
    }
}
