#include "gfx/TFade.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/AudioChannel.h"
#include "platform/Image.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {
platform::Display& Gfx() {
    return platform::Services().display();
}
float Now() {
    return static_cast<float>(platform::Services().clock().Millis());
}
void ResetDrawingState() {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Solid);
    d.SetAlpha(1.0f);
    d.SetColor(255, 255, 255);
    d.SetScale(1, 1);
    d.SetRotation(0);
}
} // namespace

void TFade::Init(float length, const std::shared_ptr<TGameImage>& image,
                 std::shared_ptr<platform::AudioChannel> channel) {
    Image = image;
    Channel = std::move(channel);
    Length = length;
    Reset();
}

void TFade::Reset() {
    StartTime = Now();
    Elapsed = 0;
    LastTime = StartTime;
}

void TFade::CentreImage() {
    if (!Image) return;
    X = (ScreenWidth - Image->w) / 2;
    Y = (ScreenHeight - Image->h) / 2;
}

template <typename Step> int TFade::RunLoop(Step step) {
    // The loop runs outside the main loop: the key functions read the platform's polled input meanwhile.
    const bool ownInput = UsePlatformInput == 0;
    if (ownInput) UsePolledInput();
    auto& in = platform::Services().input();
    // Keys and clicks made before the loop do not skip it, also those still waiting in the queue; a close
    // request still waiting does end it.
    const bool closedBefore = in.CloseRequested();
    in.Update();
    FlushKeysAndMouse();
    int result = 0;
    for (;;) {
        in.Update();
        bool closed = !closedBefore && in.CloseRequested();
        if (MouseHits() > 0 || AnyKeyHit() || closed) {
            ResetDrawingState();
            FlushKeysAndMouse();
            result = -1;
            break;
        }
        if (!step()) break;
    }
    ResetDrawingState();
    if (ownInput) {
        UseEventInput();
        // A close request made during the loop is handed on to the main loop.
        if (!closedBefore && in.CloseRequested()) {
            platform::Event e;
            e.type = platform::Event::Type::Terminate;
            in.Inject(e);
        }
    }
    return result;
}

int TFade::FadeDo(int out) {
    Out = out;
    int r = RunLoop([this] {
        if (Elapsed > Length) return false;
        float now = Now();
        Elapsed = now - StartTime;
        Ratio = Length > 0 ? std::clamp(Elapsed / Length, 0.0f, 1.0f) : 1.0f;
        if (Out == 1) Ratio = 1.0f - Ratio;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
        return true;
    });
    return r == -1 ? -1 : 1;
}

int TFade::WaitForTime(float ms) {
    Out = -1;
    Ratio = 1.0f;
    float start = Now();
    return RunLoop([this, start, ms] {
        float now = Now();
        if (now - start >= ms) return false;
        if (Background) MoveBackground(now, now - start);
        Draw();
        return true;
    });
}

void TFade::MoveBackground(float now, float elapsed) {
    float dt = (now - LastTime) / 1000.0f;
    BackgroundX += BackgroundXSpeed * dt;
    BackgroundY += BackgroundYSpeed * dt;
    BackgroundZoom += BackgroundZoomSpeed * dt;
    if (Out == -1) {
        BackgroundAlpha = 1.0f;
    } else if (BackgroundFadeTime <= 0) {
        // No background fade time: the background is simply there until the fade-out ends.
        BackgroundAlpha = (Out == 1 && elapsed >= Length) ? 0.0f : 1.0f;
    } else if (Out == 0) {
        BackgroundAlpha = std::min(1.0f, elapsed / BackgroundFadeTime);
    } else {
        BackgroundAlpha =
            std::max(0.0f, 1.0f - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime);
    }
    LastTime = now;
}

void TFade::Draw() {
    auto& d = Gfx();
    d.SetClsColor(0, 0, 0);
    d.Cls();
    if (Background && Background->image) {
        d.SetBlend(platform::Blend::Alpha);
        d.SetScale(BackgroundZoom, BackgroundZoom);
        d.SetAlpha(BackgroundAlpha);
        Background->image->Draw(d, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom, 0);
        d.SetScale(1, 1);
    }
    d.SetBlend(platform::Blend::Alpha);
    d.SetAlpha(Ratio);
    if (Image && Image->image) Image->image->Draw(d, static_cast<float>(X), static_cast<float>(Y), 0);
    d.SetAlpha(1.0f);
    if (Overlay) Overlay();
    if (Channel) Channel->SetVolume(Ratio * static_cast<float>(Game->SoundVolume) / 100.0f);
    // Paced like the main loop; without a wait for the vertical blank the frame rate paces it.
    d.Present(FlipSync != 0 ? FlipSync : -1);
}

void TFade::Full() {
    Ratio = 1.0f;
    Draw();
}

void TFade::Zero() {
    Ratio = 0.0f;
    Draw();
}
