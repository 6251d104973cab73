/*
 * Drives the application's full-screen fade one logic tick at a time. Init arms it, Manage
 * advances Counter by LogicDelta and turns it into Ratio, Draw covers the screen with black at
 * alpha 1 - Ratio, and Finish ends the fade whether it ran out or was skipped. GetDone reports a
 * finished fade once and then clears the flag, so a caller that polls it sees each completion a
 * single time.
 */
#include "gfx/TGameFade.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "platform/Platform.h"
#include "ui/TMousePointer.h"

#include <algorithm>

// A call while a fade is already active is ignored and returns 0. Otherwise it returns 1, even
// when fading is disabled and Finish runs at once.
int TGameFade::Init(float length, int out, std::shared_ptr<platform::AudioChannel> channel, int allowAnim,
                    int startCounter) {
    if (Active) return 0;
    Length = static_cast<int>(Game->CalcAnimLength(static_cast<int>(length)));
    Counter = static_cast<float>(startCounter);
    Active = 1;
    Out = out;
    FlushKeysAndMouse();
    Done = 0;
    Channel = std::move(channel);
    Channel2.reset();
    AllowAnim = allowAnim;
    FadeInAborted = 0;
    FadeCounterBeforeAbort = 0;
    SetToFullOnAbort = 1;
    AbortKey = -1;
    if (out) Game->FadeMusic = 1;
    Ratio = out ? 1.0f : 0.0f;
    // A head start begins part-way, e.g. Length 500 and startCounter 250 give a fade-in Ratio of
    // 0.5 instead of 0.
    if (startCounter > 0) CalcRatio();
    if (Game->Fade == 0 || Game->NoFade == 1) Finish();
    return 1;
}

void TGameFade::Finish() {
    Active = 0;
    Done = 1;
    if (Out) {
        Ratio = 0;
    } else {
        if (SetToFullOnAbort == 1) Ratio = 1;
        // A skipped fade-in records how far it had got, e.g. Counter 300 of a 500 length.
        if (FadeInAborted == 1) FadeCounterBeforeAbort = Counter;
    }
    FadeChannels();
    if (Channel2) Game->StopFadeChannel2(*this);
    Game->SpeechStop();
    if (Out) {
        if (Game->Fade != 0 && Game->NoFade == 0) {
            auto& d = platform::Services().display();
            d.SetClsColor(0, 0, 0);
            d.Cls();
            if (Game->FadeMouse != 1) Game->Mouse->Draw();
            d.Present(1);
        }
    } else if (Game->CurrentTScreen) {
        Game->CurrentTScreen->PostFadeIn();
    }
    Game->NoFade = 0;
    FlushKeysAndMouse();
}

int TGameFade::Manage() {
    if (!Active) return 0;
    int key = FirstKeyHitOnce();
    // The mouse is only checked when no key was hit, so a key press wins and becomes the AbortKey.
    int clicked = key < 0 ? Game->Mouse->GetMh(1) : 0;
    if (key >= 0 || clicked) {
        if (!Out) {
            FadeInAborted = 1;
            AbortKey = key >= 0 ? key : -1;
        }
        Finish();
        return -1;
    }
    Counter += LogicDelta;
    CalcRatio();
    FadeChannels();
    if (Counter >= Length) {
        Finish();
        return 1;
    }
    return 0;
}

void TGameFade::CalcRatio() {
    // A zero or negative length counts as complete; otherwise Counter 125 of Length 500 gives
    // 0.25, or 0.75 on a fade-out.
    Ratio = Length > 0 ? std::clamp(Counter / static_cast<float>(Length), 0.0f, 1.0f) : 1.0f;
    if (Out) Ratio = 1.0f - Ratio;
}

void TGameFade::FadeChannels() {
    Game->FadeChannelVolumes(*this);
}

void TGameFade::Draw() {
    if (!Active) return;
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(0, 0, 0);
    d.SetAlpha(1.0f - Ratio);
    d.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    d.SetAlpha(1.0f);
    d.SetColor(255, 255, 255);
}

int TGameFade::GetDone() {
    if (Done) {
        Done = 0;
        return 1;
    }
    return 0;
}
