#pragma once

#include "platform/Pixmap.h"

#include <memory>
#include <string>

namespace platform {

// One glyph rasterised as coverage: 8-bit alpha, width * height bytes.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int bearingX = 0; // pen position to the left edge of the bitmap
    int bearingY = 0; // baseline to the top edge of the bitmap (positive up)
    int advance = 0;  // pen advance in pixels
    std::vector<std::uint8_t> alpha;
};

// A TrueType/OpenType/WOFF font opened at one pixel size (FreeType underneath).
class FontFace {
public:
    virtual ~FontFace() = default;
    // smooth: anti-aliased coverage; otherwise monochrome (0 or 255).
    static std::unique_ptr<FontFace> Open(const std::string& path, int pixelSize, bool smooth,
                                          std::string* error = nullptr);

    virtual int PixelSize() const = 0;
    virtual int Ascender() const = 0;   // pixels above the baseline
    virtual int Descender() const = 0;  // pixels below the baseline (positive)
    virtual int LineHeight() const = 0; // baseline to baseline
    virtual bool HasGlyph(char32_t codepoint) const = 0;
    // False when the font lacks the character.
    virtual bool RenderGlyph(char32_t codepoint, GlyphImage& out) const = 0;
    virtual int Kerning(char32_t left, char32_t right) const = 0;
};

} // namespace platform
