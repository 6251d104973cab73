#pragma once

#include "app/TScreen.h"

#include <memory>

class TLabel;
class TPlayerManager;
class TDialogTextInput;

// The title screen: the hub from which the player starts playing, visits the store, the options and the
// statistics, changes player or leaves.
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
};

extern std::shared_ptr<TTitleScreen> TitleScreen;
