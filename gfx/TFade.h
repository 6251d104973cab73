#pragma once

#include <functional>
#include <memory>

namespace platform {
class AudioChannel;
}
class TGameImage;

// A self-contained fade of one picture, optionally over a moving, zooming background, that runs its own
// loop outside the main loop until it is done or skipped (splash pictures). It measures real milliseconds
// and reads input through the polled key functions.
class TFade {
public:
    std::shared_ptr<platform::AudioChannel> Channel;
    std::shared_ptr<TGameImage> Image;
    int X = 0, Y = 0;
    float Length = 0;
    float StartTime = 0;
    float Elapsed = 0;
    float Ratio = 0;
    float LastTime = 0;
    std::shared_ptr<TGameImage> Background;
    float BackgroundX = 0, BackgroundY = 0;
    float BackgroundZoom = 1.0f;
    float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0;
    float BackgroundFadeTime = 0;
    float BackgroundAlpha = 0;
    int Out = 0; // 0 fade-in, 1 fade-out, -1 hold
    // Drawn over each frame before it is presented (the splash's skip line), when set.
    std::function<void()> Overlay;

    virtual ~TFade() = default;

    virtual void Init(float length, const std::shared_ptr<TGameImage>& image,
                      std::shared_ptr<platform::AudioChannel> channel);
    virtual void Reset();
    virtual void CentreImage();
    // Runs the whole fade; -1 when skipped by a key or a click, 1 when completed.
    virtual int FadeDo(int out);
    virtual void MoveBackground(float now, float elapsed);
    // Holds the picture at full alpha with the background moving; -1 when skipped, else 0.
    virtual int WaitForTime(float ms);
    // Draws one frame and presents it.
    virtual void Draw();
    virtual void Full();
    virtual void Zero();

private:
    // Runs frames while the step returns true; -1 when skipped by a key, a click or a close request.
    template <typename Step> int RunLoop(Step step);
};
