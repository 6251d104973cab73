#pragma once

#include "ui/TDialog.h"

#include <memory>
#include <string>

// The stage objective on a paper card, shown at the start of a stage: "STAGE OBJECTIVE" above the
// objective's text, and an "OK" button. Closing it reports 2.
class TDialogObjective : public TDialog {
public:
    std::string text;
    int ButtonGap = 0;

    // Base Init with the caption, background, width and position; the text; the menu when withMenu is 1.
    static std::shared_ptr<TDialogObjective> Create(const std::string& caption, const std::string& text,
                                                    const std::shared_ptr<TGameImage>& background, int width,
                                                    int px, int py, int withMenu);
    // A menu with one "OK" button.
    virtual void MenuCreate(int gap);
    void CalcSize() override;
    void MenuPosition() override;
    int Manage() override;
    int Draw() override;
};
