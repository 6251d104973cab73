/*
 * Shared opening and closing of an overlay's frame. OpenFrame shows the pointer and restarts the
 * fade-in. CloseFrame restores the pointer and hands the fade over to the fade-out. FrameDim and
 * FrameAlpha read whichever fade is running.
 */
#include "cards/TOverlayGame.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "gfx/TAnimation.h"
#include "ui/TMousePointer.h"

namespace {
void PlayFrameSound(const std::shared_ptr<TGameSound>& sound) {
    if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}
} // namespace

void TOverlayGame::OpenFrame(int playSound) {
    MouseState = Game->Mouse->Active;
    Game->Mouse->On();
    if (playSound) PlayFrameSound(ActivateSound);
    FadeIn->Reset();
    FlushKeysAndMouse();
    Game->Mouse->ClearMouseHit();
}

void TOverlayGame::CloseFrame() {
    if (MouseState == 0) Game->Mouse->Off();
    PlayFrameSound(DeactivateSound);
    FadeOut->Reset();
    // Traced: with FadeIn->Length[0] 500 and FadeIn->Counter 200, the fade-out counter starts at
    // 300.
    FadeOut->Counter = FadeIn->Length[0] - FadeIn->Counter;
    // FrameDim checks FadeIn first, so the fade-in must stop here for the fade-out's easing to
    // take over.
    FadeIn->Active = 0;
    FlushKeysAndMouse();
    Game->Mouse->ClearMouseHit();
}

float TOverlayGame::FrameDim(float full) const {
    if (FadeIn->Active) return FadeIn->GetRatioInvSine() * full;
    if (FadeOut->Active) return FadeOut->GetRatioSine() * full;
    return full;
}

float TOverlayGame::FrameAlpha() const {
    if (FadeOut->Active) return FadeOut->GetRatio();
    if (FadeIn->Active) return FadeIn->GetRatioInv();
    return 1.0f;
}
