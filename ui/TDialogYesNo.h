#pragma once

#include "ui/TDialog.h"

// A dialog with "Yes" and "No" (Y, N, Escape and Enter answer it too).
class TDialogYesNo : public TDialog {
public:
    int Gap = 50;
    int ButtonGap = 50;

    static std::shared_ptr<TDialogYesNo> Create(const std::string& caption,
                                                const std::shared_ptr<TGameImage>& background, int width,
                                                int height, int px, int makeMenu);
    virtual void MenuCreate(int gap);
    void CalcSize() override;
    void MenuPosition() override;
    int Manage() override;
    virtual int YesClick();
    virtual int NoClick();
    virtual void ClickSound();
};
