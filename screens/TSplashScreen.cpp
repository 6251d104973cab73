/*
 * Shows the start-up splash pictures one at a time. Show builds a TSplashScreen on the stack: Init
 * takes over polled input, DoSplash fades in, holds and fades out, and CleanUp or the destructor
 * restores input. Show records each name in three space-separated lists, the one now showing,
 * those shown and those skipped, which the accessors return and ForgetSplashes clears.
 * ShowSplashes always shows the portal splash, and the other two only while Game->Fade is 1 and no
 * close was requested.
 */
#include "screens/TSplashScreen.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/LoadHelpers.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/AudioChannel.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSample.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "screens/SkipHint.h"

namespace {
// Space-separated names: the splash on screen now, every one started, and those cut short.
std::string current, shown, skipped;

void Append(std::string& list, const std::string& name) {
    // A space goes only between names, so one name gives "portal" and two give "portal indie".
    if (!list.empty()) list += ' ';
    list += name;
}

// Shows one splash under its name for the state dump; always 0, the rest of the sequence goes on.
int Show(const std::string& name, const std::string& picture, const std::string& sound, int timeIn,
         int timeFull, int timeOut) {
    TSplashScreen splash;
    // An empty sound name stays empty instead of getting the data prefix, so Init loads no sample.
    splash.Init(Game->DataPrefix + picture, sound.empty() ? sound : Game->DataPrefix + sound, 1, 0);
    splash.InitTimes(timeIn, timeFull, timeOut);
    current = name;
    Append(shown, name);
    // DoSplash returns -1 when the splash was cut short, and the name then also joins the skipped
    // list.
    if (splash.DoSplash() == -1) Append(skipped, name);
    current.clear();
    return 0;
}
} // namespace

TSplashScreen::~TSplashScreen() {
    // Input is given back here only if CleanUp has not already done it and the platform is still
    // up.
    if (inputTaken_ && platform::HasServices()) CleanUp();
}

void TSplashScreen::Init(const std::string& imageFile, const std::string& soundFile, int sound,
                         int fadeSound) {
    Image = TGameImage::Create(imageFile, 0, 0);
    Image->Precache();
    // A fading sound loops until the fade and CleanUp stop it.
    if (!soundFile.empty()) Sample = LoadSoundOrFail(soundFile, fadeSound == 1 ? platform::kSoundLoop : 0);
    Sound = sound;
    FadeSound = fadeSound;
    FlushKeysAndMouse();
    // The old input mode is saved so CleanUp returns to event input only when polling was not
    // already on.
    OriginalPolledInputState = UsePlatformInput;
    UsePolledInput();
    inputTaken_ = true;
}

void TSplashScreen::InitTimes(int timeIn, int timeFull, int timeOut) {
    TimeIn = static_cast<float>(timeIn);
    TimeFull = static_cast<float>(timeFull);
    TimeOut = static_cast<float>(timeOut);
}

int TSplashScreen::DoSplash() {
    ClearScreenAndFlip(0, 0, 0);
    if (Sound != 0 && Sample) {
        Channel = platform::Services().audio().CreateChannel();
        Channel->Cue(Sample);
        if (FadeSound == 1) {
            // A fading sound starts silent; its channel goes to fade.Init below to be raised with
            // the picture.
            Channel->SetRate(SampleRate);
            Channel->SetVolume(0);
        } else {
            Channel->SetVolume(1.0f);
        }
        Channel->Resume();
    }
    if (background) {
        fade.Background = background;
        fade.BackgroundXSpeed = BackgroundXSpeed;
        fade.BackgroundYSpeed = BackgroundYSpeed;
        fade.BackgroundZoomSpeed = BackgroundZoomSpeed;
        fade.BackgroundFadeTime = BackgroundFadeTime;
    }
    fade.Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
    fade.CentreImage();
    const float shownAt = static_cast<float>(platform::Services().clock().Millis());
    fade.Overlay = [shownAt] {
        DrawSkipHint(static_cast<float>(platform::Services().clock().Millis()) - shownAt);
    };
    // A -1 from the fade-in or the hold ends the splash early after cleaning up.
    if (fade.FadeDo(0) == -1 || fade.WaitForTime(TimeFull) == -1) {
        CleanUp();
        return -1;
    }
    fade.Reset();
    // The same fade object is reused for the fade-out, with the out time as its length.
    fade.Length = TimeOut;
    if (fade.FadeDo(1) == -1) {
        CleanUp();
        return -1;
    }
    fade.Zero();
    ResetDrawState();
    CleanUp();
    return 0;
}

void TSplashScreen::CleanUp() {
    if (Sound != 0 && Channel) Channel->Stop();
    ResetDrawState();
    FlushKeysAndMouse();
    // Event input comes back only when Init took input and polling was off before.
    if (inputTaken_ && OriginalPolledInputState == 0) UseEventInput();
    inputTaken_ = false;
    FlushKeysAndMouse();
}

int ShowPortalSplash(int timeIn, int timeFull, int timeOut, int number) {
    // Number 0 gives "zorp.jpg"; number 3 gives "zorp3.jpg".
    const std::string picture = "data/splash/zorp" + (number != 0 ? std::to_string(number) : "") + ".jpg";
    // Each time given as 0 falls back to its default: 2000 ms in, 1000 held, 2000 out.
    return Show("portal", picture, "", timeIn != 0 ? timeIn : 2000, timeFull != 0 ? timeFull : 1000,
                timeOut != 0 ? timeOut : 2000);
}

int ShowIndieSplash() {
    return Show("indie", "data/splash/indie.png", "", 1000, 1500, 1000);
}

int ShowMakerSplash() {
    return Show("maker", "data/splash/TheVarnholdGames.png", "data/splash/SplashSound.ogg", 1750, 1750, 1500);
}

void ShowSplashes() {
    // A close request (the window closed, the desktop logging out) ends the splash it came in and shows no
    // other: the game goes on to its main loop, which ends at once.
    auto closing = [] { return platform::Services().input().CloseRequested(); };
    ShowPortalSplash(0, 0, 0, 0);
    if (Game->Fade == 1 && !closing()) ShowIndieSplash();
    if (Game->Fade == 1 && !closing()) ShowMakerSplash();
}

const std::string& CurrentSplash() {
    return current;
}
const std::string& SplashesShown() {
    return shown;
}
const std::string& SplashesSkipped() {
    return skipped;
}
void ForgetSplashes() {
    current.clear();
    shown.clear();
    skipped.clear();
}
