#pragma once

#include "ui/TDialog.h"

#include <functional>

class TDialogOK;
class TScreen;
class TTextInput;

// A dialog with a caption, a prompt, an input box and "OK", optionally "Cancel". An entry can be checked
// by ErrorCheckFunc; a rejected one shows the error dialog ErrorDialogFunc makes and returns to editing.
class TDialogTextInput : public TDialog {
public:
    std::shared_ptr<TLabel> Text;
    int CharWidth = 0;
    int Gap = 30;
    std::shared_ptr<TColor> BoxColor;
    int DrawBox = 1;
    int BoxBorderH = 10, BoxBorderV = 5;
    // A frame round the box when set, BoxEdge pixels wide.
    std::shared_ptr<TColor> BoxEdgeColor;
    int BoxEdge = 2;
    // When set, the cursor is a blinking bar of this colour as tall as the text (instead of the input's
    // own underscore).
    std::shared_ptr<TColor> CursorBarColor;
    int TextBorder = 10;
    std::shared_ptr<TTextInput> TextInput;
    int TextYOffset = 0;
    int AllowNull = 0;
    std::function<int(const std::string&, std::string&)> ErrorCheckFunc;
    std::function<std::shared_ptr<TDialogOK>(const std::string&)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    int TextOX = 0, TextOY = 0;
    std::function<int(TDialogTextInput&)> OKClickedFunc;
    std::shared_ptr<TScreen> OKClickedScreen;
    int DrawDisabled = 0;
    int UppercaseFirstChar = 1;
    // Drop the spaces at either end of the entry on acceptance (before the capital and the check).
    int TrimEntry = 0;

    static std::shared_ptr<TDialogTextInput> Create(const std::string& caption, const std::string& prompt,
                                                    int maxLength,
                                                    const std::shared_ptr<TGameImage>& background, int width,
                                                    int px, int py, int maxPixelWidth);
    virtual void SetupText(const std::shared_ptr<platform::ImageFont>& imageFont,
                           const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow,
                           int dots, const std::shared_ptr<TBitmapFont>& bitmapFont);
    virtual void MenuCreate(int withCancel, int gap);
    virtual int ProcessOKClickedFunc();
    virtual int OKClick(int fromKeyboard);
    virtual int CancelClick();
    virtual void ClickSound();
    void Start() override;
    void CalcSize() override;
    void SetLabelsXY() override;
    void MenuPosition() override;
    int Manage() override;
    int Draw() override;
    void Kill() override;
};
