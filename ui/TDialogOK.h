#pragma once

#include "ui/TDialog.h"

// A dialog with one "OK" button (Enter, space and Escape press it too).
class TDialogOK : public TDialog {
public:
    int Gap = 50;

    static std::shared_ptr<TDialogOK> Create(const std::string& caption,
                                             const std::shared_ptr<TGameImage>& background, int width,
                                             int height, int px);
    virtual void MenuCreate();
    void CalcSize() override;
    void MenuPosition() override;
    int Manage() override;
    virtual int OKClick();
};
