#pragma once

#include "platform/FontFace.h"
#include "platform/FreeTypeLibrary.h"

#include <memory>
#include <string>

namespace platform {

// FontFace on FreeType: any font format FreeType opens (TrueType, OpenType, WOFF, WOFF2).
class FreeTypeFontFace final : public FontFace {
public:
    static std::unique_ptr<FreeTypeFontFace> Open(const std::string& path, int pixelSize, bool smooth,
                                                  std::string* error = nullptr);
    ~FreeTypeFontFace() override;

    FreeTypeFontFace(const FreeTypeFontFace&) = delete;
    FreeTypeFontFace& operator=(const FreeTypeFontFace&) = delete;

    int PixelSize() const override { return pixelSize_; }
    int Ascender() const override { return ascender_; }
    int Descender() const override { return descender_; }
    int LineHeight() const override { return lineHeight_; }
    bool HasGlyph(char32_t codepoint) const override;
    bool RenderGlyph(char32_t codepoint, GlyphImage& out) const override;
    int Kerning(char32_t left, char32_t right) const override;

private:
    FreeTypeFontFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, int pixelSize, bool smooth);

    std::shared_ptr<FreeTypeLibrary> library_; // declared first: released after the face
    std::shared_ptr<const std::string>
        bytes_; // the font file, read by FreeType for as long as the face lives
    FT_Face face_;
    int pixelSize_;
    bool smooth_;
    int ascender_ = 0;
    int descender_ = 0;
    int lineHeight_ = 0;
};

} // namespace platform
