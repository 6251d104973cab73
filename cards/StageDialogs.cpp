/*
 * Builds and starts the stage objective dialog and the stage reward dialogs on paper. Each Show
 * function creates its dialog, then DressAndStart sets the border, caption font and offset and
 * places the menu. It also sets the fade transitions, switches the pointer image and starts the
 * dialog. ShowStageRewardDialogs starts up to three bonus dialogs, one after another.
 * StageDialogMenu provides an OK-button menu. DrawStageDialogLines draws a heading and one line of
 * text at the dialog's alpha and slide offsets.
 */
#include "cards/StageDialogs.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/CardGameRules.h"
#include "cards/DialogHelpers.h"
#include "cards/TDialogBonus.h"
#include "cards/TDialogObjective.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TShadow.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/PaperInk.h"
#include "ui/TBitmapFont.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

namespace {
constexpr int kDialogWidth = 350;
constexpr int kTransitionMs = 300;
constexpr float kDimming = 0.5f;

std::shared_ptr<TGameImage> Paper() {
    return TGameImage::Create(Game->ImagePath + "paper400.PNG", -1, 0);
}

// The look both stage dialogs share, then the start: the caption's font, the menu above the bottom edge,
// a fade in and out over the dimmed screen.
void DressAndStart(TDialog& dialog, int border, int captionOffsetY, int menuGap) {
    dialog.Border = border;
    dialog.DrawHighlight = 0;
    InkDialogCaption(dialog, FontOldTown31, nullptr);
    dialog.CaptionOffsetY = captionOffsetY;
    // The menu is placed after the border and caption are set, because its CalcAll lays them out.
    PlaceDialogMenu(dialog, menuGap);
    // The paper fades with the veil; its lines are drawn at the dialog's alpha.
    dialog.SetTransitions(kTransitionMs, kTransitionMs, kDimming, 1);
    // The pointer image is set here so the dialog is always handled with the plain pointer.
    Game->Mouse->Image = ImageBank->Find("pointer");
    dialog.Start();
    Game->FixedRateLogic.Init();
}
} // namespace

std::string ObjectiveText(int cash, int perfect, int triggerHappy) {
    // Cash takes precedence, then Perfect, then the run. Example: (6000, 1, 0) gives "Earn $6000
    // or more!", and all zeros give "".
    if (cash > 0) return "Earn $" + std::to_string(cash) + " or more!";
    if (perfect == 1) return "Obtain a Perfect!";
    if (triggerHappy > 0) return "Trigger Happy run of " + std::to_string(triggerHappy) + " or more!";
    return "";
}

std::shared_ptr<TDialogObjective> ShowObjectiveDialog() {
    auto& g = *GameScreen;
    std::string text = ObjectiveText(g.objectiveCash, g.objectivePerfect, g.objectiveTriggerHappy);
    // Any stage other than the newest unlocked one shows this text instead of its objective.
    if (g.Player->Unlocked != g.Player->Level) text = "Stage already completed";
    auto dialog = TDialogObjective::Create("", text, Paper(), kDialogWidth, 0, 0, 1);
    DressAndStart(*dialog, 40, -15, 15);
    return dialog;
}

std::shared_ptr<TDialogBonus> ShowBonusDialog(const std::string& title, const std::string& text, int coins) {
    auto dialog = TDialogBonus::Create("", title, text, Paper(), kDialogWidth, 0, 0, 1);
    // The coins ring once the dialog has come in (a dialog waiting under another comes in later).
    if (coins == 1) dialog->ActivateSound = dialog->coinsSound;
    DressAndStart(*dialog, 39, -20, 20);
    return dialog;
}

TStageRewardDialogs ShowStageRewardDialogs(bool itemUnlocked, bool glovesBonus) {
    TStageRewardDialogs d;
    d.stageComplete =
        ShowBonusDialog("Stage Complete!", "Extra $" + std::to_string(CardGameRules::kStageCash), 1);
    if (itemUnlocked) d.item = ShowBonusDialog("Well Done", "Shop Item Unlocked!", 0);
    if (glovesBonus)
        d.bonus = ShowBonusDialog("Stage Complete Bonus",
                                  "Gloves Bonus - Extra $" + std::to_string(CardGameRules::kGlovesCash), 1);
    return d;
}

std::shared_ptr<TMenu> StageDialogMenu() {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    // AddQuick returns the new item, which is then flagged as the OK button.
    menu->AddQuick("OK", "")->OKButton = 1;
    return menu;
}

void DrawStageDialogLines(const TDialog& dialog, const std::string& heading, const std::string& text,
                          float y) {
    // Nothing is drawn while the dialog is inactive or the font is not loaded.
    if (!dialog.Active || !BitmapFontPointedly) return;
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    ApplyPaperInk(d);
    d.SetAlpha(dialog.Alpha);
    // x and y follow the dialog's offsets so the lines move with it during its transitions.
    float x = 400 + dialog.OffsetX;
    y += dialog.OffsetY;
    d.SetScale(1.3f, 1.3f);
    BitmapFontPointedly->DrawAligned(heading, x, y, 1, 0, 0, 0);
    d.SetScale(1.1f, 1.1f);
    // The text goes 30 below the heading, at a smaller scale.
    BitmapFontPointedly->DrawAligned(text, x, y + 30, 1, 0, 0, 0);
    // The scale and colour are reset so later drawing is unaffected.
    d.SetScale(1, 1);
    TColor::Restore();
}
