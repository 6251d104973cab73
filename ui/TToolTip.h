#pragma once

#include <memory>
#include <string>
#include <vector>

class TGameImage;
class TGameSound;
class TFont;

// A boxed, word-wrapped hint that shows after the pointer has rested on its target for a while, and fades
// in and out.
class TToolTip {
public:
    int Visible = 0;
    float x = 0, y = 0;
    std::shared_ptr<TGameImage> image;
    std::shared_ptr<TFont> font; // must carry a bitmap font
    int RoundedCoords = 1;
    int TextYOffset = 0;
    std::string Text;
    std::vector<std::string> TextWrapped;
    int TextDrawWidth = 200;
    int DrawUnderMouseCursor = 1;
    int GapFromMouse = 5;
    int XOffset = 0;
    int SetCoordsOnceOnly = 1;
    float CollideCounter = 0;
    int CollideCounterMax = 50;
    int Fade = 1;
    float FadeInSpeed = 0.02f, FadeOutSpeed = 0.04f;
    float FadeLevel = 0;
    std::shared_ptr<TGameSound> ToolTipSound;

    virtual ~TToolTip() = default;
    // Refused (0) while the box is faded in at all.
    virtual int SetText(const std::string& text);
    virtual void SetCollideCounterMax(int ms);
    // Once per tick: whether the pointer is over the target.
    virtual void Collide(int over);
    virtual void Draw();
    virtual void Kill();
};
