#pragma once

#include "cards/TStageDialog.h"

#include <memory>
#include <string>

// The stage objective on a paper card, shown at the start of a stage: "STAGE OBJECTIVE" above the
// objective's text, and an "OK" button. Closing it reports 2.
class TDialogObjective : public TStageDialog {
public:
    // Base Init with the caption, background, width and position; the text; the menu when withMenu is 1.
    static std::shared_ptr<TDialogObjective> Create(const std::string& caption, const std::string& text,
                                                    const std::shared_ptr<TGameImage>& background, int width,
                                                    int px, int py, int withMenu);
    int Draw() override;
};
