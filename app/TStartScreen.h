#pragma once

#include "app/TScreen.h"

// The framework's own first screen: the program's name on a dark background. Escape leaves the program.
class TStartScreen : public TScreen {
public:
    void Load() override;
    void Start() override;
    void Draw() override;
};
