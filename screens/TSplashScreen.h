#pragma once

#include "gfx/TFade.h"

#include <memory>
#include <string>

namespace platform {
class AudioChannel;
class AudioSample;
} // namespace platform
class TGameImage;

// One splash picture shown before the main loop runs: faded in, held and faded out in a loop of its own,
// with an optional sound. A key or a click skips it. Made, set up, shown once and dropped.
class TSplashScreen {
public:
    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<platform::AudioSample> Sample;
    int Sound = 1;
    float SampleRate = 1.0f;
    // 1: the sound starts silent and its volume follows the picture's fade.
    int FadeSound = 0;
    std::shared_ptr<platform::AudioChannel> Channel;
    TFade fade;
    float TimeIn = 2000, TimeFull = 1000, TimeOut = 2000; // milliseconds
    int OriginalPolledInputState = 0;
    std::shared_ptr<TGameImage> background;
    float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0, BackgroundFadeTime = 0;

    TSplashScreen() = default;
    // Stops a sound still playing and hands the input back, also when the splash was left by an error.
    virtual ~TSplashScreen();
    TSplashScreen(const TSplashScreen&) = delete;
    TSplashScreen& operator=(const TSplashScreen&) = delete;

    // The picture (fatal when missing) and the sound (none when soundFile is ""; looping with fadeSound 1);
    // from here on keys and clicks are read through the polled input.
    virtual void Init(const std::string& imageFile, const std::string& soundFile, int sound, int fadeSound);
    virtual void InitTimes(int timeIn, int timeFull, int timeOut);
    // Shows the picture: 0 when it ran to its end, -1 when the player skipped it.
    virtual int DoSplash();
    // Stops the sound, resets the drawing state and gives the input back to the main loop's handling.
    virtual void CleanUp();

private:
    bool inputTaken_ = false;
};

// The three splash pictures of the data folder's "splash" folder; each returns 0, skipped or not.
// The portal picture "zorp<number>.jpg" (no number when it is 0), each time replaced by its argument
// when that is not 0 (defaults 2000 / 1000 / 2000 ms).
int ShowPortalSplash(int timeIn, int timeFull, int timeOut, int number);
int ShowIndieSplash();
int ShowMakerSplash();
// The start-up order: the portal picture always; the other two only when fades are on. A splash skipped
// by a key or a click does not skip the next; a close request does.
void ShowSplashes();

// For the state dump: the splash showing now ("portal", "indie", "maker" or ""), the splashes begun so far
// and those of them that were skipped, each in order, separated by spaces.
const std::string& CurrentSplash();
const std::string& SplashesShown();
const std::string& SplashesSkipped();
void ForgetSplashes();
