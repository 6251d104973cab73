/*
 * Runs the in-game menu as an overlay over the round. Show opens its frame, each Logic tick
 * handles the fades, Escape and the three buttons, and Draw darkens the round and then draws the
 * buttons and the logo at the frame's opacity. FadeIn doubles as the loaded flag: Load creates it,
 * Kill drops it, and Show, Logic and Draw do nothing without it. Closing runs through FadeOut;
 * when FadeOut ends, the menu goes inactive, the keys are flushed and, if QuitFlag is set, the
 * round is quit.
 */
#include "screens/TGameMenu.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "platform/Platform.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

std::shared_ptr<TGameMenu> GameMenu;

namespace {
constexpr int kFrameFadeMs = 200;
constexpr int kLeaveFadeMs = 500;
constexpr float kDim = 0.5f;
constexpr float kHeaderY = 50, kHeaderDrop = 70;
constexpr int kEscape = 27;
} // namespace

void TGameMenu::Load() {
    name = "menu";
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3, 3, 0.4f);
    Menu->AddQuick("resume", "")->OKButton = 1;
    Menu->AddQuick("options", "");
    Menu->AddQuick("quit", "");
    Menu->Centre();
    // Drawn over any dialog of the round: the keys are the menu's while it shows.
    Menu->EnableKeyFocus(nullptr).AboveDialogs = 1;
    HeaderLoad("logolarge", ScreenWidth / 2.0f, kHeaderY);
    Header->SetShadow(1, 3, 3, 0.4f);
    // The logo ends up 120 pixels from the top: 50 plus the 70 drop.
    Header->y += kHeaderDrop;
    FadeIn = TAnimation::Create(kFrameFadeMs, 0, 0, 0);
    FadeOut = TAnimation::Create(kFrameFadeMs, 0, 0, 0);
    // The menu stays hidden until Show is called.
    Active = 0;
    Menu->Precache();
    if (Header->image) Header->image->Precache();
}

void TGameMenu::Kill() {
    TScreen::Kill();
    Active = 0;
    finish = 0;
    FadeIn.reset();
    FadeOut.reset();
}

bool TGameMenu::Fading() const {
    return Active && FadeOut && FadeOut->Active;
}

void TGameMenu::Show(int playSound) {
    if (!FadeIn) return; // not loaded
    Active = 1;
    Menu->ManageNoSound();
    if (Menu->KeyFocus) Menu->KeyFocus->Reset();
    // Each opening clears any earlier quit request, so only a quit flagged during this opening
    // reaches GameScreen->Quit.
    QuitFlag = 0;
    OpenFrame(playSound);
}

void TGameMenu::Hide() {
    CloseFrame();
}

int TGameMenu::Logic() {
    if (!FadeIn) return 1; // not loaded
    if (ImageBank && Game->Mouse) {
        Game->Mouse->Image = ImageBank->Find("pointer");
        Game->Mouse->CalcSize();
    }
    if (Active) {
        FadeIn->Manage();
        // FadeOut's Manage reporting true marks the end of closing; that tick does nothing else.
        if (FadeOut->Manage()) {
            Active = 0;
            // Keys pressed while the menu went are not the round's.
            FlushKeys();
            if (QuitFlag && GameScreen) GameScreen->Quit();
            return 0;
        }
        if (FadeOut->Active) {
            // Escape is dropped, not kept waiting: it would open the menu again once it has gone.
            KeyHit(kEscape);
            return 0;
        }
        Menu->Manage();
    }
    // Escape gets here only while the menu is closed, or open and not fading out. A closed menu
    // opens with sound; an open one plays the escape sound and closes.
    if (KeyHit(kEscape)) {
        if (!Active) {
            Show(1);
        } else {
            Game->EscapeSoundPlay();
            Hide();
        }
        return 1;
    }
    if (!Active) return 1;
    if (Menu->Clicked("resume")) {
        Hide();
    } else if (Menu->Clicked("quit") && Title) {
        // "quit" fades out to the title, with the music fading along.
        Game->DestinationTScreen = Title;
        Game->GameFade->Init(kLeaveFadeMs, 1, Game->MusicChannel, 0, 0);
    } else if (Menu->Clicked("options") && Options && GameScreen) {
        // The round waits underneath: the switch neither kills it nor starts it afresh.
        GameScreen->StopKill = 1;
        GameScreen->StopInit = 1;
        // Sending the options screen back to the round, not to the title, is what lets its "ok"
        // return to the same round.
        Options->Destination = GameScreen;
        Game->DestinationTScreen = Options;
        Game->GameFade->Init(kLeaveFadeMs, 1, nullptr, 0, 0);
    }
    return 1;
}

void TGameMenu::Draw() {
    if (!Active || !FadeIn) return;
    auto& d = platform::Services().display();
    d.SetRotation(0);
    d.SetBlend(platform::Blend::Alpha);
    // Darkens the round underneath first; the buttons and the logo then share the frame's alpha.
    DrawBlackScreen(FrameDim(kDim));
    const float a = FrameAlpha();
    Menu->SetAlpha(a);
    d.SetAlpha(a);
    Menu->Draw(0, 0);
    if (Header) {
        Header->Alpha = a;
        Header->Draw();
    }
    // Alpha goes back to 1 so that the next drawing is not faded.
    d.SetAlpha(1.0f);
}
