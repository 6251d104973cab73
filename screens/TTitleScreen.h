#pragma once

#include "app/TScreen.h"

#include <memory>

class TLabel;
class TPlayerManager;
class TDialogTextInput;

// The title screen: the hub from which the player starts playing, visits the store, the options and the
// statistics, changes player or leaves.
//
// It also makes sure a player is current before the menu can be used: on the first entry (no screen was
// current before) the remembered profile is loaded, or the name prompt opens when the profile folder holds
// no profile, or the player manager when the remembered name is unusable. While the prompt or the manager
// is open the menu neither shows nor reacts.
class TTitleScreen : public TScreen {
public:
    float counter = 0;
    float x = 0, y = 0;
    float radius = 100;
    std::shared_ptr<TLabel> Welcome;
    std::shared_ptr<TPlayerManager> PlayerManager;
    std::shared_ptr<TDialogTextInput> EnterName;
    float r = 31, g = 167, b = 245;
    float fadedir = -0.25f;

    // Where the buttons lead; set when the game's objects are wired. An empty one leaves the button inert.
    std::shared_ptr<TScreen> LevelSelect, Store, Options, Stats;

    void Load() override;
    void Start() override;
    void Kill() override;
    int Logic() override;
    void Draw() override;

    // The remembered profile becomes current, or the name prompt or the player manager opens (see above).
    // A profile folder that cannot be read is fatal.
    virtual void PromptForName();
    // The name prompt without "Cancel".
    virtual void SetupPrompt();
    // The greeting "Howdy " + the current player's name (nothing without a current profile).
    virtual void SetupWelcome();
    virtual void ShowPlayerManager();
    virtual void DrawWelcome();

    // The background's brightness pulse: one step of delta ticks.
    void Pulse(float delta);
    // The name prompt or the player manager is open (the menu waits).
    bool ChoosingPlayer() const;

private:
    // After the prompt or the manager has closed: the card game's record of the player is read from the
    // new current profile and the greeting follows it; without a usable profile the choice starts again.
    void ProfileChosen();
    // Starts the 500 ms fade-out to the screen (with the music when asked).
    void Leave(const std::shared_ptr<TScreen>& next, bool withMusic);
    // Restarts the title tune unless it is playing already.
    void StartMusic();
};

extern std::shared_ptr<TTitleScreen> TitleScreen;
