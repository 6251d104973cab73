#pragma once

#include "ui/TDialog.h"

#include <functional>

class TDialogOK;
class TGameSound;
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
    // A full entry refuses more characters visibly: the field shakes, RefusedSound plays and, when set,
    // FullHint is written under the field until the entry is shortened.
    std::string FullHint;
    std::shared_ptr<TColor> FullHintColor;
    std::shared_ptr<TGameSound> RefusedSound;
    // The field's look while the keyboard's highlight is on it (see TKeyFocus): a frame of this colour.
    std::shared_ptr<TColor> FocusColor;
    int FocusEdge = 3;
    // The keyboard's highlight is on the field (set by the focus).
    int FieldFocused = 0;
    // The field's name in the keyboard's way through the dialog: the field, then the buttons.
    static constexpr const char* kFieldName = "field";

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
    // Whether FullHint shows now.
    bool FullHintShown() const;

private:
    // The field's box as drawn at rest.
    void FieldBox(float& bx, float& by, float& bw, float& bh) const;
    // While the highlight is on a button, Enter and Space are the button's and Tab moves the highlight:
    // they are not typed; any other character is typed and brings the highlight back to the field.
    void RouteTyping();
    // The entry's length when a character was last refused (the hint shows until the entry is shorter), -1
    // none.
    int fullAt_ = -1;
};
