#include "cards/TLevelCompleteScreen.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "cards/StageDialogs.h"
#include "cards/TDialogBonus.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "cards/TRoundRules.h"
#include "gfx/TColor.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TSlideLineList.h"
#include "gfx/TSprite.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

std::shared_ptr<TLevelCompleteScreen> LevelCompleteScreen;

namespace {
constexpr int kFadeMs = 500;
// The rows come in one after another: a wait off screen, a slide, a hold.
constexpr int kRowDelayMs = 30, kSlideMs = 300, kHoldMs = 500;
constexpr int kHoldPhase = 2;
// The least space between the widest label and the values.
constexpr int kColumnGap = 40;
// The screen's lettering in the colours of the signs: brass labels, cream values and text.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kBrass{244, 215, 122}, kCream{255, 244, 216};
constexpr float kObjectiveY = 140;
constexpr const char* kCompleted = "Completed";

// The colour a of the way from `from` to `to`.
Rgb Mix(Rgb from, Rgb to, float a) {
    auto mix = [a](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * a)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// The stage's objective stands met by the stage cash so far.
bool CashObjectiveMet(const TGameScreen& g, const TPlayer& player) {
    return CardGameRules::ObjectiveMet(g.Objective(), player.SaveData.StageStartScore, false, 0);
}

platform::Display& Gfx() {
    return platform::Services().display();
}

TPlayer& Player() {
    return *GameScreen->Player;
}

std::string BonusText(float bonus) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1fx", static_cast<double>(bonus));
    return text;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Screen life

void TLevelCompleteScreen::Load() {
    name = "levelcomplete";
    Image = TGameImage::Create(Game->ImagePath + "background5.jpg", -1, 1);
    Game->MusicLoad("levelcomplete.ogg", 1);
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + "levelcomplete.png", -1, 1), 400, 40);
    Header->SetShadow(1, 3, 3, 0.4f);
    Header->y += 8;
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 8);
    Menu->SetShadow(1, 3, 3, 0.4f);
    auto next = Menu->AddQuick("continue", "");
    next->OKButton = 1;
    next->x = (ScreenWidth - next->w) / 2.0f;
    next->y = static_cast<float>(ScreenHeight - next->h - 11);
    auto menu = Menu->AddQuick("menu", "");
    menu->x = 47;
    menu->y = static_cast<float>(ScreenHeight - menu->h - 11);
    Menu->EnableKeyFocus(nullptr).SetFocus("continue");
    Game->FadeMusic = 1;
}

void TLevelCompleteScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    if (firstShow == 1) BookRound();
    // The rows are measured with this round's time.
    SetSlideLines();
    SlideLines->Start();
    continueOK = 0;
    showBonus = 0;
    checkStageObjectives = 0;
    leaving_ = false;
    Game->IgnoreEscapeKey = 1;
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
}

void TLevelCompleteScreen::BookRound() {
    auto& player = Player();
    firstShow = 0;
    roundScore = player.RoundScore;
    bonus = player.bonus;
    // The bonus is applied here, once; the settlement books this amount.
    roundCash = TRoundRules::SettledCash(player);
    totalscore = AddHeld(roundCash, player.Score);
    player.SaveData.StageStartScore = AddHeld(player.SaveData.StageStartScore, roundCash);
    stageScore = player.SaveData.StageStartScore;
    const auto& g = *GameScreen;
    const bool met = g.objectiveCash > 0 ? CashObjectiveMet(g, player) : g.objectiveMetInRound != 0;
    objectiveMet = player.Level != player.Unlocked || met ? 1 : 0;
    timetaken = player.RoundSeconds();
    GameFinished = 0;
    nextlevel = 0;
    checkLevelComplete();
    pending_ = true;
    decided_ = false;
    destination_.reset();
}

void TLevelCompleteScreen::checkLevelComplete() {
    level = Player().Level;
    round = Player().SaveData.round;
    stageComplete = 0;
    Player().SaveData.round++;
}

void TLevelCompleteScreen::Kill() {
    TScreen::Kill();
    SlideLines.reset();
    KillDialogs();
    Settle();
}

int TLevelCompleteScreen::SaveProfileOnExit() {
    return SettlementPending();
}

void TLevelCompleteScreen::Settle() {
    if (!pending_) return;
    if (!decided_) {
        // Left without "continue" or "menu" (the program's exit): the stage is judged all the same, so
        // that a tenth round does not stay open; the rewards go into the record without their dialogs.
        announce_ = false;
        checkStageComplete();
        announce_ = true;
    }
    pending_ = false;
    // The kept round goes in the step that saves its settlement: once the profile holds the round it
    // can never be paid again, and until it does the kept round stays to be settled.
    if (Player().SettleRound(roundCash)) GameScreen->DropKeptRound();
}

// ---------------------------------------------------------------------------------------------------------
// The stage decision

void TLevelCompleteScreen::checkObjectives() {
    if (CashObjectiveMet(*GameScreen, Player())) stageComplete = 1;
}

void TLevelCompleteScreen::checkStageComplete() {
    if (decided_ || !pending_) {
        // Judged already: a second click finds the way out chosen the first time.
        if (!BonusDialog && !stageCompleteDialog && !itemDialog) continueOK = 1;
        return;
    }
    decided_ = true;
    auto& player = Player();
    auto& save = player.SaveData;
    bool opened = false, metNow = false;
    if (player.Level == player.Unlocked) {
        checkObjectives();
        if (stageComplete) {
            metNow = true;
            bool item = false, gloves = false;
            player.CompleteStage(item, gloves);
            if (announce_) {
                auto dialogs = ShowStageRewardDialogs(item, gloves);
                stageCompleteDialog = dialogs.stageComplete;
                itemDialog = dialogs.item;
                BonusDialog = dialogs.bonus;
                opened = true;
            }
        } else if (save.round > kRoundsPerStage && announce_) {
            stageCompleteDialog = ShowBonusDialog("Stage Failed!", "Bad Luck! Try again!", 0);
            opened = true;
        }
    } else {
        stageComplete = 1;
    }
    // The game is finished by the round in which the last stage's objective was met, judged on the
    // stage just played and before any stage advance.
    GameFinished = level == Game->MaxLevels && (metNow || GameScreen->objectiveMetInRound) ? 1 : 0;
    if (save.round > kRoundsPerStage) {
        if (stageComplete && !GameFinished) {
            player.Level = std::min(player.Level + 1, Game->MaxLevels);
            nextlevel = 1;
        }
        save.StageStartScore = 0;
        save.round = 1;
    }
    destination_ = nextlevel ? StageMapDestination() : std::static_pointer_cast<TScreen>(GameScreen);
    if (!opened) continueOK = 1;
    if (GameFinished) {
        // Back to the first stage; the cash, the open stages, the items and the statistics stay. The
        // settlement saves it all at once.
        player.Level = 1;
        save.round = 1;
        save.StageStartScore = 0;
        destination_ = FinaleScreen ? FinaleScreen : StageMapDestination();
    }
}

std::shared_ptr<TScreen> TLevelCompleteScreen::StageMapDestination() const {
    if (LevelSelect) return LevelSelect;
    return GameScreen;
}

// ---------------------------------------------------------------------------------------------------------
// One tick

std::shared_ptr<TDialogBonus>* TLevelCompleteScreen::Dialogs(int i) {
    std::shared_ptr<TDialogBonus>* order[] = {&stageCompleteDialog, &BonusDialog, &itemDialog};
    return i >= 0 && i < 3 ? order[i] : nullptr;
}

void TLevelCompleteScreen::KillDialogs() {
    for (int i = 0; i < 3; i++) {
        auto& dialog = *Dialogs(i);
        if (dialog) dialog->Kill();
        dialog.reset();
    }
}

int TLevelCompleteScreen::Logic() {
    for (int i = 0; i < 3; i++) {
        auto& dialog = *Dialogs(i);
        if (!dialog) continue;
        if (dialog->Manage() != 0 || !dialog->Active) {
            dialog->Kill();
            dialog.reset();
            continueOK = 1;
            continue;
        }
        continueOK = 0;
        return 0;
    }
    TScreen::Logic();
    if (Menu->Clicked("continue")) checkStageComplete();
    if (continueOK) Leave();
    if (Menu->Clicked("menu")) {
        checkStageComplete();
        if (GameFinished)
            destination_ = FinaleScreen ? FinaleScreen : StageMapDestination();
        else
            destination_ = TitleScreen ? TitleScreen : StageMapDestination();
    }
    if (SlideLines) SlideLines->Manage();
    return 0;
}

void TLevelCompleteScreen::Leave() {
    if (leaving_ || !destination_) return;
    leaving_ = true;
    Game->GameFade->Init(kFadeMs, 1, Game->MusicChannel, 0, 0);
    Game->DestinationTScreen = destination_;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing

void TLevelCompleteScreen::SetSlideLines() {
    auto font = FontOldTown55;
    auto width = [&font](const std::string& text) { return font ? font->Width(text) : 0; };
    w = width("Time") + colgap + width(std::to_string(timetaken) + " seconds");
    h = lines * gap;
    StartY = (ScreenHeight - h) / 2 - 39;
    // The value column stands clear of the widest label, and the block is as wide as its widest row, so
    // that no label runs into its value and no value shows while its row waits off screen.
    int valueX = width("Score") + colgap, widestValue = 0;
    for (int i = 0; i < kRows; i++) {
        valueX = std::max(valueX, width(RowLabel(i)) + kColumnGap);
        widestValue = std::max(widestValue, width(RowValue(i)));
    }
    w = std::max(w, valueX + widestValue);
    col1 = (ScreenWidth - w) / 2;
    col2 = col1 + valueX;
    SlideLines = std::make_shared<TSlideLineList>();
    for (int i = 0; i < kRows; i++) {
        float y = static_cast<float>(StartY + gap * i);
        auto line =
            SlideLines->Add("", static_cast<float>(-w), y, static_cast<float>(-w), y, kRowDelayMs * i);
        line->AddPhaseSpecial(static_cast<float>(-w), y, static_cast<float>(col1), y, kSlideMs);
        line->AddPhaseSpecial(static_cast<float>(col1), y, static_cast<float>(col1), y, kHoldMs);
    }
}

void TLevelCompleteScreen::Draw() {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Solid);
    if (Image && Image->image) Image->image->Draw(d, 400, 300, 0);
    d.SetBlend(platform::Blend::Alpha);
    if (Header) Header->Draw();
    SetTextShadow(2, 2, 0.5f);
    platform::ImageFont::SetCurrent(FontOldTown31);
    if (Header && Header->image) {
        float y = Header->y + Header->image->h / 2.0f;
        d.SetColor(kBrass.r, kBrass.g, kBrass.b);
        DrawTextShadowed(Header->x - Header->image->w / 2.0f + 15, y, "Stage " + std::to_string(level), 0);
        DrawTextShadowed(Header->x + 39, y, "Round " + std::to_string(round), 0);
        d.SetColor(255, 255, 255);
    }
    DrawObjective();
    DrawRows();
    platform::ImageFont::SetCurrent(nullptr);
    d.SetColor(255, 255, 255);
    d.SetAlpha(1);
    if (Menu) Menu->Draw(0, 0);
    for (auto* dialog : {&itemDialog, &BonusDialog, &stageCompleteDialog})
        if (*dialog) (*dialog)->Draw();
}

void TLevelCompleteScreen::DrawObjective() {
    auto& g = *GameScreen;
    std::string text = ObjectiveText(g.objectiveCash, g.objectivePerfect, g.objectiveTriggerHappy);
    if (g.objectivePerfect == 1 && g.objectiveCash <= 0) text = "Obtain a Perfect";
    if (text.empty()) return;
    auto& d = Gfx();
    platform::ImageFont::SetCurrent(FontOldTown31);
    text = "Stage Objective: " + text;
    d.SetColor(kCream.r, kCream.g, kCream.b);
    if (!objectiveMet || !FontOldTown31) {
        DrawTextAligned(text, ScreenWidth / 2.0f, kObjectiveY, 1, 1, 0);
        d.SetColor(255, 255, 255);
        return;
    }
    // Met: a brass tick and "Completed" after the text, the whole line centred.
    const float gap = 14, tick = 22;
    const float textW = static_cast<float>(FontOldTown31->Width(text));
    const float markW = tick + 6 + static_cast<float>(FontOldTown31->Width(kCompleted));
    float x = (ScreenWidth - (textW + gap + markW)) / 2.0f;
    DrawTextAligned(text, x, kObjectiveY, 1, 0, 0);
    x += textW + gap;
    const float base = kObjectiveY + FontOldTown31->Height() * 0.62f;
    for (int pass = 0; pass < 2; pass++) {
        // The shadow first, then the tick itself: two strokes three pixels thick.
        const float o = pass == 0 ? 2.0f : 0.0f;
        if (pass == 0) {
            d.SetColor(0, 0, 0);
            d.SetAlpha(0.5f);
        } else {
            d.SetColor(kBrass.r, kBrass.g, kBrass.b);
            d.SetAlpha(1);
        }
        for (int t = -1; t <= 1; t++) {
            d.DrawLine(x + o, base - 8 + t + o, x + 7 + o, base + t + o);
            d.DrawLine(x + 7 + o, base + t + o, x + tick + o, base - 17 + t + o);
        }
    }
    d.SetColor(kBrass.r, kBrass.g, kBrass.b);
    DrawTextAligned(kCompleted, x + tick + 6, kObjectiveY, 1, 0, 0);
    d.SetColor(255, 255, 255);
}

std::string TLevelCompleteScreen::RowLabel(int row) const {
    static const char* const labels[kRows] = {"Cash for Round", "Bonus", "Total Cash for Round",
                                              "Total Cash",     "Time",  "Stage Cash"};
    return row >= 0 && row < kRows ? labels[row] : "";
}

std::string TLevelCompleteScreen::RowValue(int row) const {
    switch (row) {
    case 0:
        return "$" + std::to_string(roundScore);
    case 1:
        return BonusText(bonus);
    case 2:
        return "$" + std::to_string(roundCash);
    case 3:
        return "$" + std::to_string(totalscore);
    case 4:
        return std::to_string(timetaken) + " seconds";
    case 5:
        return "$" + std::to_string(stageScore);
    default:
        return "";
    }
}

void TLevelCompleteScreen::DrawRows() {
    if (!SlideLines) return;
    auto& d = Gfx();
    platform::ImageFont::SetCurrent(FontOldTown55);
    int i = 0;
    SlideLines->ForEach([&](const std::shared_ptr<TSlideLine>& line) {
        if (i >= kRows) return;
        float x = line->GetX(), y = line->GetY();
        // Arriving, a row flashes: its label from white to brass, its value from black to cream.
        bool hold = line->Active && line->CurrentPhase == kHoldPhase;
        float ratio = hold ? line->GetRatio() : 1.0f;
        Rgb label = Mix({255, 255, 255}, kBrass, ratio), value = Mix({0, 0, 0}, kCream, ratio);
        d.SetColor(label.r, label.g, label.b);
        DrawTextShadowed(x, y, RowLabel(i), 0);
        d.SetColor(value.r, value.g, value.b);
        DrawTextShadowed(x + (col2 - col1), y, RowValue(i), 0);
        i++;
    });
    d.SetColor(255, 255, 255);
}
