/*
 * Measures and draws a label's text with its bitmap font when one is set, and otherwise with its
 * image font, which is made current before each measure or draw. A wrapped label (WordWrap > 0)
 * needs PreCalcWordWrap first: it fills TextArray, TotalLines, LineGap and H, and Draw then steps
 * LineGap pixels per line. An unwrapped label draws Text in one call. DrawTextLine chooses the
 * plain or shadowed path from Shadow and carries the colour's alpha into either.
 */
#include "ui/TLabel.h"

#include "app/DrawHelpers.h"
#include "app/TextHelpers.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "ui/TBitmapFont.h"

#include <cmath>

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y, int alignment,
                                              int wordWrap) {
    auto l = std::make_shared<TLabel>();
    l->Text = text;
    l->X = x;
    l->Y = y;
    l->Alignment = alignment;
    l->WordWrap = wordWrap;
    l->Color = TColor::Create(255, 255, 255, 1.0f);
    return l;
}

// Width in pixels used by the wrapper. The image-font path sets the font first because TextWidth
// measures with whichever font is current.
int TLabel::Measure(const std::string& text) {
    if (BitmapFont) return static_cast<int>(BitmapFont->StringWidth(text));
    platform::ImageFont::SetCurrent(ImageFont);
    return platform::ImageFont::TextWidth(text);
}

// A wrapped label reports the H stored by PreCalcWordWrap (lines times LineGap), so the value is
// stale until that runs.
float TLabel::CalcHeight() {
    if (WordWrap > 0) return H;
    return TFont::CalcHeight();
}

void TLabel::CalcSize() {
    CalcWidth();
    CalcHeight();
}

float TLabel::CalcWidth() {
    if (BitmapFont) {
        W = static_cast<float>(BitmapFont->StringWidth(Text));
    } else {
        platform::ImageFont::SetCurrent(ImageFont);
        W = static_cast<float>(platform::ImageFont::TextWidth(Text));
    }
    return W;
}

void TLabel::PreCalcWordWrap() {
    std::vector<std::string> lines;
    std::string cur;
    // Splits at '\n' and drops a trailing '\r', so "a\r\nb" gives "a" and "b". A trailing line
    // feed leaves a last empty line, and empty Text gives one empty line.
    for (size_t i = 0; i < Text.size(); i++) {
        if (Text[i] == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += Text[i];
        }
    }
    lines.push_back(cur);
    TextArray = WrapLines(lines, WordWrap, [this](const std::string& s) { return Measure(s); });
    TotalLines = static_cast<int>(TextArray.size());
    if (BitmapFont) {
        // Line gap comes from the bitmap font's height of a fixed sample string. For example, 3
        // lines with LineGap 20 make H 60.
        LineGap = static_cast<int>(BitmapFont->StringHeight("ABCXYZ"));
    } else {
        platform::ImageFont::SetCurrent(ImageFont);
        LineGap = platform::ImageFont::TextHeight("");
    }
    H = static_cast<float>(TotalLines * LineGap);
}

int TLabel::Draw(float x, float y) {
    if (!Visible) return 0;
    if (!BitmapFont) platform::ImageFont::SetCurrent(ImageFont);
    if (Color) Color->Apply();
    if (WordWrap <= 0) {
        DrawTextLine(Text, static_cast<int>(x + X), static_cast<int>(y + Y));
    } else {
        int ly = static_cast<int>(y + Y);
        for (const auto& line : TextArray) {
            DrawTextLine(line, static_cast<int>(x + X), ly);
            ly += LineGap;
        }
    }
    // Undoes Color->Apply so later drawing is not tinted.
    TColor::Restore();
    return 1;
}

void TLabel::DrawTextLine(const std::string& text, int x, int y) {
    float alpha = Color ? Color->Alpha : 1.0f;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!Shadow) {
        if (platform::HasServices()) platform::Services().display().SetAlpha(alpha);
        if (BitmapFont)
            BitmapFont->DrawAligned(text, fx, fy, Alignment, RoundCoords, RoundCoords, 0);
        else
            DrawTextAligned(text, fx, fy, 0, Alignment, RoundCoords);
    } else {
        // With a shadow the alpha goes through TextAlpha instead of the display's alpha, and
        // DrawTextAligned gets the shadow flag 1.
        Shadow->ApplyToText();
        TextAlpha = alpha;
        if (BitmapFont)
            BitmapFont->DrawAlignedWithShadow(text, fx, fy, Alignment, RoundCoords, RoundCoords);
        else
            DrawTextAligned(text, fx, fy, 1, Alignment, RoundCoords);
    }
}
