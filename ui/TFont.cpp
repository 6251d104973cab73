/*
 * Bundles a font choice with its colours and shadow so that text can be drawn in one style. Init
 * stores the parts and caches the line height in H. Apply sets the colour, the shadow and, for
 * image fonts, the current font before drawing. ApplyInverse uses InverseColor with no shadow. A
 * bitmap font, when present, takes precedence for measuring and is never made current.
 */
#include "ui/TFont.h"

#include "app/DrawHelpers.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/ImageFont.h"
#include "ui/TBitmapFont.h"

std::shared_ptr<TFont> TFont::Create(const std::shared_ptr<platform::ImageFont>& imageFont,
                                     const std::shared_ptr<TColor>& color,
                                     const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                                     const std::shared_ptr<TBitmapFont>& bitmapFont,
                                     const std::shared_ptr<TColor>& inverseColor) {
    auto f = std::make_shared<TFont>();
    f->Init(imageFont, color, shadow, fixedWidth, bitmapFont, inverseColor);
    return f;
}

void TFont::Init(const std::shared_ptr<platform::ImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                 const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                 const std::shared_ptr<TBitmapFont>& bitmapFont,
                 const std::shared_ptr<TColor>& inverseColor) {
    ImageFont = imageFont;
    Color = color;
    Shadow = shadow;
    FixedWidth = fixedWidth;
    BitmapFont = bitmapFont;
    InverseColor = inverseColor;
    CalcHeight();
}

float TFont::CalcHeight() {
    if (BitmapFont) {
        // The height of a sample of capitals stands in for the line height.
        H = static_cast<float>(BitmapFont->StringHeight("ABCXYZ"));
    } else {
        platform::ImageFont::SetCurrent(ImageFont);
        // TextHeight measures the current font, so that font is selected first.
        H = static_cast<float>(platform::ImageFont::TextHeight(""));
    }
    return H;
}

void TFont::Apply() {
    if (Color) Color->Apply();
    if (Shadow) {
        Shadow->ApplyToText();
        // With a shadow, the text alpha follows the colour's alpha.
        if (Color) TextAlpha = Color->Alpha;
    }
    if (!BitmapFont) platform::ImageFont::SetCurrent(ImageFont);
}

void TFont::ApplyInverse() {
    if (InverseColor) InverseColor->Apply();
    if (!BitmapFont) platform::ImageFont::SetCurrent(ImageFont);
}

void TFont::Kill() {
    ImageFont.reset();
    BitmapFont.reset();
    Color.reset();
    InverseColor.reset();
    Shadow.reset();
}
