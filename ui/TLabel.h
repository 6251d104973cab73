#pragma once

#include "ui/TFont.h"

#include <string>
#include <vector>

// A positioned, aligned, optionally word-wrapped piece of text drawn in its own style.
class TLabel : public TFont {
public:
    std::string Text;
    std::vector<std::string> TextArray;
    int TotalLines = 0;
    float X = 0, Y = 0;
    float W = 0;
    int Alignment = 0; // 0 left, 1 centred on X, 2 right-aligned on X
    int Visible = 1;
    int RoundCoords = 1;
    int WordWrap = 0;
    int LineGap = 0;

    // White text at (x, y) without a font; the owner sets ImageFont or BitmapFont and Shadow.
    static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment,
                                                 int wordWrap);
    float CalcHeight() override;
    virtual void CalcSize();
    virtual float CalcWidth();
    // Splits Text at line feeds and wraps it to WordWrap pixels; needed before drawing a wrapped label.
    virtual void PreCalcWordWrap();
    virtual int Draw(float x, float y);
    virtual void DrawTextLine(const std::string& text, int x, int y);

private:
    int Measure(const std::string& text);
};
