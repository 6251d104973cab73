/*
 * Declares TFont. The platform font, bitmap font, colour and shadow types are only
 * forward-declared here, so code that works with them must include their headers.
 */
#pragma once

#include <memory>
#include <string>

namespace platform {
class ImageFont;
}
class TBitmapFont;
class TColor;
class TShadow;

// A text style: a font (bitmap font when set, else the image font) with its colours and shadow.
class TFont {
public:
    std::string name;
    std::shared_ptr<platform::ImageFont> ImageFont;
    std::shared_ptr<TBitmapFont> BitmapFont;
    std::shared_ptr<TColor> Color;
    std::shared_ptr<TColor> InverseColor;
    std::shared_ptr<TShadow> Shadow;
    // Init stores this, and nothing in TFont reads it.
    int FixedWidth = 0;
    // Holds the last height CalcHeight measured. Init fills it, and it goes stale if a font is
    // swapped without calling CalcHeight again.
    float H = 0;

    // A virtual destructor and virtual methods let a subclass change how the style is applied or
    // measured.
    virtual ~TFont() = default;

    static std::shared_ptr<TFont> Create(const std::shared_ptr<platform::ImageFont>& imageFont,
                                         const std::shared_ptr<TColor>& color,
                                         const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                                         const std::shared_ptr<TBitmapFont>& bitmapFont,
                                         const std::shared_ptr<TColor>& inverseColor);
    virtual void Init(const std::shared_ptr<platform::ImageFont>& imageFont,
                      const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                      int fixedWidth, const std::shared_ptr<TBitmapFont>& bitmapFont,
                      const std::shared_ptr<TColor>& inverseColor);
    virtual float CalcHeight();
    virtual void Apply();
    virtual void ApplyInverse();
    virtual void Kill();
};
