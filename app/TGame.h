#pragma once

#include "app/TDebugVar.h"
#include "app/TFPSCounter.h"
#include "app/TFixedRateLogic.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AudioChannel;
class AudioSample;
} // namespace platform
class TIniFile;
class TGameSound;
class TChannelArray;
class TSprite;
class TGameImage;
class TScreen;
class TGameFade;
class TMousePointer;
class TLoadingScreen;
class THighScoreList;
class TProfile;

// The application object: owns the settings, paths, display state, audio switches, the logic clock,
// the current and destination screens, the full-screen fade and the pointer. One instance, `Game`.
class TGame {
public:
    using Channel = std::shared_ptr<platform::AudioChannel>;

    TGame();
    virtual ~TGame();

    std::shared_ptr<TIniFile> Ini;
    int FullScreen = 1;
    int ForceWindowedMode = 0;
    int Hertz = 60;
    int DesktopRefreshRate = 0, GameRefreshRate = 0;
    int Fast = 0;
    int LastFlipSync = 0;
    int SlowMotion = 0;
    float SlowMotionSpeed = 0.25f;
    float CurrentSpeed = 1.0f;
    int WindowHandle = 0;
    int WindowX = 0, WindowY = 0, ClientX = 0, ClientY = 0;
    float ScrollX = 0, ScrollY = 0;
    std::shared_ptr<TScreen> CurrentTScreen, DestinationTScreen, LastTScreen;
    int LagFix = 0;
    int VSync = 1;
    int FadeOnExit = 1;
    int NoTiming = 0, NoTimingTicks = 1;
    int Driver = 0;
    std::string DirectXVersion;
    int FadeMouse = 0;
    int DesktopWidth = 0, DesktopHeight = 0;
    int FullScreenProcess = 0, FullScreenThread = 0, WindowedProcess = 0, WindowedThread = 0;
    int DataInAppBundle = 0;
    int UseCorrectPath = 1;
    std::string SubPath = "Kettlemoor/My Game/";
    std::string DataPrefix;
    std::string ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath, TextPath, LevelsPath;
    int Sound = 1, Music = 1, Speech = 1;
    int SoundVolume = 100, MusicVolume = 100, SpeechVolume = 100;
    std::shared_ptr<TGameSound> MusicSample;
    Channel MusicChannel;
    std::string MusicFileName = "none", MusicName = "none";
    int MusicLooped = 1, MusicRestart = 1, MusicStopped = 0;
    float MusicFadeIn = 50.0f, MusicFadeInCounter = 0.0f;
    float PauseFadeLength = 100.0f, PauseFadeCounter = 0.0f;
    int PauseFadeDirection = 0;
    Channel SpecialChannel;
    int FadeMusic = 1;
    std::shared_ptr<TGameSound> EscapeSound;
    Channel EscapeChannel;
    std::string SoundDriver = "FreeAudio";
    std::shared_ptr<TChannelArray> Channels;
    Channel SpeechChannel;
    int SpeechStopped = 0;
    std::shared_ptr<TSprite> SpritePaused;
    int FirstTime = 1;
    int InstantExit = 0;
    int Fade = 1;
    int NoFade = 0;
    int NoDraw = 0;
    int Particles = 80;
    int PortalSplash = 0, PortalSplash2 = 0;
    int IntroShow = 1;
    int Paused = 0;
    int DimWhenPaused = 1;
    int PauseOnLossOfFocus = 0;
    int PausedMusicState = 1, PausedSpeechState = 1;
    int Suspended = 0;
    int BlockKeys = 0;
    int MaxLevels = 10;
    int TerminatedEvent = 0;
    std::function<int()> TerminatedUserFunction;
    int SuspendedEvent = 0;
    int IgnoreEscapeKey = 0, IgnoreFrameworkKeys = 0, IgnorePauseKey = 0, IgnoreDebugKey = 0;
    std::string OSVersion = "Mac OSX";
    TFixedRateLogic FixedRateLogic;
    int Debug = 0, DebugShadow = 1;
    float DebugPanel = 0.4f;
    int Debug1 = 0, Debug2 = 0;
    float Debug3 = 0.0f, Debug4 = 0.0f;
    int DebugDisplayX = 0, DebugDisplayY = 0;
    TDebugVar LogicTime, DrawTime, CodeTime;
    TFPSCounter FPS;
    int GraphicPlacement = 0, gpX = 0, gpY = 0;
    std::shared_ptr<TLoadingScreen> LoadingScreen;
    std::shared_ptr<TScreen> ExitScreen;
    std::shared_ptr<TGameFade> GameFade;
    std::shared_ptr<TMousePointer> Mouse;
    std::shared_ptr<THighScoreList> HighScores;
    std::shared_ptr<TProfile> CurrentProfile;
    std::string ProfileName;
    // The game's own way of saving the current profile when the program ends during play (its record of
    // the player goes into the profile first); without it the profile saves what it holds.
    std::function<void()> SaveProfileFunction;
    int Region = 0, SubRegion = 0;
    int bit = 32;

    // Counters for the harness and the benchmarks: logic ticks run, and the game time they were credited
    // in ticks (the sum of their deltas, partial ticks included).
    long TicksRun = 0;
    double TicksCredited = 0;

    // Start-up and display.
    virtual int Init(int soundDriver);
    // Settings file and exit detection.
    virtual void IniFill();
    virtual void IniExtract();
    static void MakeGoodExit();
    virtual void CheckGoodExit();
    // The settings file's path without ".ini", named after the program file.
    std::string SettingsFileName() const;
    // A marker file ("GoodExit.dat", "inichanged.dat") of the shared data folder.
    std::string MarkerPath(const std::string& name) const;
    virtual void GraphicsCreate();
    virtual void SetPriority();
    virtual int ToggleFullScreen();
    virtual void ToggleVSync();
    virtual int SetDriver(int driver);
    virtual void SetColourDepth(int depth);
    virtual void DebugReset();
    virtual void DebugPrint();
    virtual void SetGP(int x, int y);
    virtual int CheckWindow();
    virtual void SetWindowCoords();
    virtual void SetClientCoords();
    bool WindowMoved();
    virtual int GameTerminated();
    virtual void SpritePausedCreate(const std::shared_ptr<TGameImage>& image);
    virtual void ShowPaused();

    // Paths.
    virtual void SetDefaultPaths();
    virtual void SetSubPath(const std::string& path);
    virtual void SetSubPathWrapper(const std::string& path);
    virtual void ApplySubPath();
    virtual void SetImagePath(const std::string& p);
    virtual void SetSoundPath(const std::string& p);
    virtual void SetMusicPath(const std::string& p);
    virtual void SetSpeechPath(const std::string& p);
    virtual void SetMenuPath(const std::string& p);
    virtual void SetProfilePath(const std::string& p);
    virtual void SetTextPath(const std::string& p);
    virtual void SetLevelsPath(const std::string& p);

    // Keys and timing.
    virtual int ReadKeys();
    virtual void FastOn();
    virtual void FastOff();
    virtual void SlowMotionOn();
    virtual void SlowMotionOff();
    virtual void SetFlipSync();
    virtual void Pause();
    virtual void UnPause();

    // Music.
    virtual void MusicLoad(const std::string& file, int looped);
    virtual void MusicStop();
    virtual void MusicPlay(int fadeIn);
    virtual void MusicNone();
    virtual float MusicFadeInCalc();
    virtual void MusicFadeInApply();
    virtual void MusicFadeInManage();
    virtual void MusicSetVolume(int volume, int save);
    virtual void MusicChangeVolume(int delta);
    virtual void ToggleMusic();
    virtual int MusicOff();
    virtual int MusicOn();
    virtual float PauseFadeCalc();
    virtual void PauseFadeApply();
    virtual void PauseFadeManage();
    // Sound effects and the driver.
    virtual void ChannelsCreate(int count);
    virtual void ChannelsKill();
    virtual void ChangeSoundDriver(const std::string& name, int save);
    // The driver the sound-driver key switches to from `driver`; "" for a name outside the cycle.
    static std::string NextSoundDriver(const std::string& driver);
    virtual void SoundPlay(const std::shared_ptr<platform::AudioSample>& sound);
    virtual void SoundPlaySameChannel(Channel& channel, const std::shared_ptr<platform::AudioSample>& sound);
    virtual void SoundPlayReturnChannel(Channel& channel, const std::shared_ptr<platform::AudioSample>& sound,
                                        float rate);
    // Plays gameSound on the referenced channel (a new one when empty) at SoundVolume x its own volume,
    // scaled by the full-screen fade while one runs.
    virtual void GameSoundPlay(Channel& channel, TGameSound* gameSound, float pan);
    // The same with the volume factor given instead of the sound's own (the effect pool's share).
    virtual void GameSoundPlay(Channel& channel, TGameSound* gameSound, float pan, float volumeFactor);
    virtual void SoundSetVolume(int volume, int save);
    virtual void SoundChangeVolume(int delta);
    virtual void ToggleSound();
    virtual void SoundOff();
    virtual void SoundOn();
    // Speech.
    virtual void SpeechStop();
    virtual void SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt);
    virtual void SpeechSetVolume(int volume, int save);
    virtual void SpeechChangeVolume(int delta);
    virtual int SpeechOff();
    virtual int SpeechOn();
    virtual void StopChannels();
    virtual void SetEscapeSound(const std::string& file);
    virtual void EscapeSoundPlay();
    // The full-screen fade's share: scales the music, speech and pool channel, releases the pool channel.
    virtual void FadeChannelVolumes(TGameFade& fade);
    virtual void StopFadeChannel2(TGameFade& fade);
    // Saves the settings; markChanged 1 also leaves the "inichanged.dat" marker.
    virtual void IniUpdate(int markChanged);
    virtual void SaveCurrentProfile();
    virtual void SaveScreenshot();

    // Main loop.
    virtual int Fading();
    virtual void FadeOff() { NoFade = 1; }
    virtual int MainLogicLoop();
    virtual int LogicWrapper();
    virtual void DoPeekEvent();
    virtual void ScreenDraw();
    virtual void PostDraw();
    virtual void ScreenChange();
    virtual void ParticlesSet(int percent, int save);
    virtual void ParticlesChange(int delta);
    // The asset loader's call after each item: the loading screen's bar moves on and the frame is shown.
    virtual void MoveBar();
    virtual float CalcAnimLength(int ms);
    virtual float CalcAnimLengthFromFloat(float ms);
    virtual void Kill();

private:
    double lastBackgroundFrame_ = 0;
    double barShownAt_ = -1; // clock time the loading bar was last shown, -1 before the first
    void HandleEscape();
    // Chooses the audio driver by name at start-up; SoundDriver becomes the name, or "None".
    void OpenSoundDriver(const std::string& name);
    // Stops the channel and puts a newly allocated one in its place.
    void ReplaceChannel(Channel& channel);
    void SetNormalPriority();
};
