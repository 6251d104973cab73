#pragma once

#include "app/TList.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioChannel;
class ImageFont;
} // namespace platform
class TBitmapFont;
class TBox;
class TColor;
class TFont;
class TGameSound;
class TScrollBar;
class TShadow;

// A list of text lines in a box. The player selects a line by clicking it or with the up and down arrow
// keys; a second click on the selected line within DoubleClickTime reports DoubleClicked. With Limit set
// only a window of Limit lines from TopIndex is shown, optionally moved by a scroll bar.
class TListBox {
public:
    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    int TextBorder = 10;
    int Gap = 5;
    int LineYOffset = 0;
    int LineHeight = 0;
    int Centred = 0;
    std::shared_ptr<TList<std::string>> Strings;
    int Index = -1;
    int TopIndex = 0;
    std::string Value;
    int Clicked = -1;
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;
    int DoubleClicked = -1;
    float DoubleClickTime = 100;
    float DoubleClickCounter = 0;
    int Limit = 0;
    int RoundHeight = 1;
    int DisplayLines = 0;
    std::shared_ptr<TGameSound> ClickSound;
    std::shared_ptr<platform::AudioChannel> ClickChannel;
    int NoShadowOnHighlighted = 0;
    int ArrowKeysMoveHighlight = 1;
    std::vector<int> LockedArray;
    std::shared_ptr<TColor> LockedColor;
    std::shared_ptr<TScrollBar> ScrollBar;
    float Scale = 1.0f;
    float OldScale = 0;

    virtual ~TListBox() = default;

    // The first argument has no effect.
    static std::shared_ptr<TListBox> Create(int ignored, int gap, int centred, int drawBox,
                                            int doubleClickMs);
    virtual void Init(int ignored, int gap, int centred, int drawBox);
    virtual void SetupFont(const std::shared_ptr<platform::ImageFont>& imageFont,
                           const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow,
                           const std::shared_ptr<TBitmapFont>& bitmapFont,
                           const std::shared_ptr<TColor>& inverseColor);
    virtual void SetCoords(float x, float y, float w, float h);
    // The box colour; none leaves the box unfilled.
    virtual void SetupBox(const std::shared_ptr<TColor>& colour);
    virtual void CalcLineHeight();
    virtual void ClearIndex();
    virtual int GetIndexY();
    virtual int GetTempLimit();
    virtual void SetIndex(int i);
    virtual void SetTopIndex(int t);
    virtual void Manage();
    virtual void PlayClick();
    virtual void Draw();
    virtual void DrawHighlight();
    virtual void Kill();

    int Count() const;
};
