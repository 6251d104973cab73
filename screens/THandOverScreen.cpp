/*
 * Shows a finished round's results and then hands play back to the card game. When Start runs with
 * firstShow at 1, it takes a snapshot of the round from the player and books its cash into the
 * stage total and the round counter; later Starts keep that snapshot. Draw lists the snapshot in
 * seven shadowed rows, "continue" fades back to the game screen, and Kill settles the round with
 * the player once per snapshot.
 */
#include "screens/THandOverScreen.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TMenu.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
// After this many rounds the round counter wraps back to 1 and the stage cash starts over.
constexpr int kRoundsPerStage = 10;
}

void THandOverScreen::Load() {
    name = "handover";
    Image = TGameImage::Create(Game->ImagePath + "background5.jpg", -1, 1);
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + "levelcomplete.png", -1, 1), 400, 48);
    Header->SetShadow(1, 3, 3, 0.4f);
    Game->MusicLoad("levelcomplete.ogg", 1);
    Game->FadeMusic = 1;
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 8);
    Menu->SetShadow(1, 3, 3, 0.4f);
    auto button = Menu->AddQuick("continue", "");
    button->OKButton = 1;
    Menu->CentreHoriz();
    // The button's bottom sits 11 pixels above the screen's bottom edge.
    Menu->SetY(static_cast<float>(ScreenHeight - button->h - 11));
}

void THandOverScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    auto& player = *GameScreen->Player;
    if (firstShow == 1) {
        firstShow = 0;
        roundScore = player.RoundScore;
        bonus = player.bonus;
        int roundCash = CashWithBonus(roundScore, bonus);
        // The round's cash, bonus included, goes both into the running total (with the player's
        // score) and into the stage's cash.
        totalscore = roundCash + player.Score;
        player.SaveData.StageStartScore += roundCash;
        stageScore = player.SaveData.StageStartScore;
        timetaken = player.RoundSeconds();
        level = player.Level;
        round = player.SaveData.round;
        player.SaveData.round++;
        // After round 10 the counter reads 11, wraps to 1 and clears the stage cash. stageScore
        // was captured first, so this screen still shows the full stage total.
        if (player.SaveData.round > kRoundsPerStage) {
            player.SaveData.round = 1;
            player.SaveData.StageStartScore = 0;
        }
        // A fresh snapshot has to be settled again when the screen is killed.
        settled_ = false;
    }
    Game->IgnoreEscapeKey = 1;
    Game->GameFade->Init(500, 0, nullptr, 0, 0);
}

int THandOverScreen::Logic() {
    TScreen::Logic();
    // Clicks during a fade are ignored, so "continue" can neither cut the fade-in short nor
    // restart the fade-out.
    if (Menu->Clicked("continue") && !Game->GameFade->Active) {
        Game->DestinationTScreen = GameScreen;
        Game->GameFade->Init(500, 1, Game->MusicChannel, 0, 0);
    }
    return 0;
}

void THandOverScreen::Draw() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Solid);
    if (Image && Image->image) Image->image->Draw(d, 400, 300, 0);
    d.SetBlend(platform::Blend::Alpha);
    if (Header) Header->Draw();
    char bonusText[16];
    // One decimal and an "x": a bonus of 1.5 prints as "1.5x".
    std::snprintf(bonusText, sizeof bonusText, "%.1fx", static_cast<double>(bonus));
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Stage " + std::to_string(level) + ", Round " + std::to_string(round), ""},
        {"Cash for Round", "$" + std::to_string(roundScore)},
        {"Bonus", bonusText},
        {"Total Cash for Round", "$" + std::to_string(CashWithBonus(roundScore, bonus))},
        {"Total Cash", "$" + std::to_string(totalscore)},
        {"Time", std::to_string(timetaken) + " seconds"},
        {"Stage Cash", "$" + std::to_string(stageScore)},
    };
    platform::ImageFont::SetCurrent(FontOldTown30);
    float y = 150;
    for (const auto& [label, value] : rows) {
        d.SetColor(0, 0, 0);
        d.SetAlpha(0.6f);
        // Each row is drawn twice: first a black shadow at 60% opacity, one pixel right and two
        // down, then the label in pale yellow and the value in white. Rows sit 50 pixels apart
        // from y 150, so the seventh lands at 450.
        platform::ImageFont::DrawText(label, 171, y + 2);
        platform::ImageFont::DrawText(value, 471, y + 2);
        d.SetAlpha(1);
        d.SetColor(255, 255, 154);
        platform::ImageFont::DrawText(label, 170, y);
        d.SetColor(255, 255, 255);
        platform::ImageFont::DrawText(value, 470, y);
        y += 50;
    }
    platform::ImageFont::SetCurrent(nullptr);
    Menu->Draw(0, 0);
}

void THandOverScreen::Kill() {
    TScreen::Kill();
    // settled_ keeps a repeated Kill from settling the same round twice.
    if (!settled_) GameScreen->Player->SettleRound(roundScore, bonus);
    settled_ = true;
}
