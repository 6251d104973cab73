#pragma once

#include "app/TScreen.h"

#include <memory>
#include <string>

namespace platform {
class AudioChannel;
}
class TButton;
class TSlider;

// The options screen: full screen, vertical sync, the renderer, the full-screen colour depth and the hints
// switch (each applied at once), and the sound and music volumes (heard at once, written on leaving).
// Entered from the title or from the in-game menu; Destination is where "ok" (or Escape) returns.
//
// Leaving saves: the volumes go into the settings and the player's record into the profile. The record
// is saved whole through the card game's player, so a round left open underneath keeps its stage, its
// cash and its progress together.
class TOptionsScreen : public TScreen {
public:
    int TextLeft = 0;
    float LightAngle = 0;
    float LightSpeed = 0;
    std::shared_ptr<TSlider> SoundSlider, MusicSlider;
    std::shared_ptr<platform::AudioChannel> ChannelClick;

    void Load() override;
    void Start() override;
    void Kill() override;
    int Logic() override;
    void Draw() override;
    // Escape leaves like "ok", saving what was changed.
    int SetEscDestination() override;
    // A close request saves the profile when the screen underneath would (a round kept alive).
    int SaveProfileOnExit() override;

    // Adds the toggle button `name` showing "on" or "off" after the value.
    virtual std::shared_ptr<TButton> LoadToggle(int value, const std::string& name);
    // The current renderer's button normal, the other one showing its disabled picture (both clickable).
    virtual void SetDriverButtons();
    // In a window both depth buttons show disabled and take no clicks; in full screen the current depth
    // shows normally and the other one disabled but clickable.
    virtual void SetBitButtons();
    // The preview of the effects volume: the "ok" button's click on the screen's own channel.
    virtual void ClickSound();
    // The toggle's pictures ("on"/"onMO" or "off"/"offMO") after the value.
    virtual void ReloadToggleButton(TButton& button, int value, const std::string& name);

    // Where the screen returns (the title when nobody set it).
    std::shared_ptr<TScreen> ReturnScreen() const;

private:
    // The volumes into the settings file and the player's record into the profile.
    void Save();
    // The row of the screen's controls: (row centre y) for label row i (0 full screen ... 6 music).
    float RowCentreY(int row) const;
    // The full-screen toggle and the depth buttons after the display's mode.
    void ShowDisplayMode();
    // The keyboard's way: the menu's buttons and the two sliders.
    void AddKeyFocus();
    // A slider has a new value (from the pointer or the keys): the volume follows and is heard.
    void SliderMoved(TSlider& slider);
    int controlsX_ = 0;
    // The mode the toggle shows (Alt+Enter may change the display's behind the screen's back).
    int shownFullScreen_ = -1;
};

extern std::shared_ptr<TOptionsScreen> OptionsScreen;
