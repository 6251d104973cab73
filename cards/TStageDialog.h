#pragma once

#include "ui/TDialog.h"

#include <string>

// What the stage dialogs share: a text on a paper card under its heading, and one "OK" button at the
// bottom. Closing it reports 2.
class TStageDialog : public TDialog {
public:
    std::string text;
    int ButtonGap = 0;

    // A menu with one "OK" button.
    virtual void MenuCreate(int gap);
    void CalcSize() override;
    void MenuPosition() override;
    int Manage() override;
};
