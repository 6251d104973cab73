#pragma once

#include "cards/TStageDialog.h"

#include <memory>
#include <string>

class TGameSound;

// A reward on a paper card ("Stage Complete!", "Well Done", "Stage Complete Bonus", "Stage Failed!"): the
// title above the text, and an "OK" button. Closing it reports 2.
class TDialogBonus : public TStageDialog {
public:
    std::shared_ptr<TGameSound> coinsSound;
    std::string title;

    TDialogBonus() { ButtonGap = 39; }
    // Base Init with the caption, background, width and position; the texts; the menu when withMenu is 1.
    static std::shared_ptr<TDialogBonus> Create(const std::string& caption, const std::string& title,
                                                const std::string& text,
                                                const std::shared_ptr<TGameImage>& background, int width,
                                                int px, int py, int withMenu);
    int Draw() override;
    void Kill() override;
};
