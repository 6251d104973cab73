#pragma once

#include <memory>
#include <string>

namespace platform {
class ImageFont;
}
class TBitmapFont;
class TColor;
class TShadow;

// Single-line text entry: typed characters, backspace, Enter, Escape, length and pixel limits, banned
// characters, a flashing cursor and dots that fill the free length.
class TTextInput {
public:
    std::string Text;
    int MaxLength = 10;
    int MaxPixelWidth = 0;
    int CurrentChar = 0;
    int Active = 0;
    int Done = 0;
    int X = 0, Y = 0;
    std::shared_ptr<TColor> TextCol, DotCol, CursorCol;
    std::shared_ptr<TShadow> TextShadow;
    std::shared_ptr<platform::ImageFont> Font;
    std::shared_ptr<TBitmapFont> BitmapFont;
    int DrawDots = 0;
    int DrawUnderscore = 1;
    float CursorFlashCounter = 0;
    int CursorFlashSpeed = 0;
    int CursorOn = 1;
    int AllowEscToAbort = 1;
    int AllowNull = 1;
    std::string BannedChars;
    int AllowExtendedChars = 0;
    // Characters refused because the entry was full (MaxLength or MaxPixelWidth), since Init; and the ticks
    // left of the flash that shows the latest refusal (RefusedLength long), for whoever draws the field.
    int Refused = 0;
    float RefusedTicks = 0;
    float RefusedLength = 0;

    TTextInput();
    virtual ~TTextInput() = default;

    virtual void Init(const std::shared_ptr<platform::ImageFont>& font, const std::string& text, int px,
                      int py, const std::shared_ptr<TBitmapFont>& bitmapFont);
    virtual void Reset();
    virtual void Finish();
    virtual void SetCursorFlashSpeed(int ms);
    virtual void MakeCharsFileNameSafe();
    virtual int GetWidth(const std::string& s);
    // One tick: 1 accepted (Enter), -1 aborted (Escape), else 0.
    virtual int Manage();
    virtual void Draw();
    // Characters in the entry.
    int Length() const;

private:
    void DrawString(const std::string& s, float px, float py, bool shadowed);
};
