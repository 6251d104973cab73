#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Display;
class FontFace;
class Texture;

// A TrueType font rasterised at one pixel size, its glyphs packed into one texture. Text is UTF-8; a
// character the font lacks is skipped. Drawing follows the display's colour, alpha, scale, rotation (about
// the text's top-left corner) and blend.
//
// The platform's text functions draw with the current image font, or with the display's default font
// while none is current.
class ImageFont {
public:
    // Returns nullptr and sets *error when the file cannot be read as a font.
    static std::shared_ptr<ImageFont> Load(const std::string& path, int pixelSize, bool smooth,
                                           std::string* error = nullptr);
    ~ImageFont();

    int PixelSize() const { return size_; }
    int Width(const std::string& utf8) const;
    // The line height; the same for every text, as the platform's text height reports it.
    int Height() const { return lineHeight_; }
    void Draw(Display& d, const std::string& utf8, float x, float y);
    // Glyphs held (characters rendered so far); for tests.
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

    // The current font; nullptr selects the display's default font.
    static void SetCurrent(std::shared_ptr<ImageFont> font);
    static const std::shared_ptr<ImageFont>& Current();
    // Text in the current font.
    static void DrawText(const std::string& utf8, float x, float y);
    static int TextWidth(const std::string& utf8);
    static int TextHeight(const std::string& utf8);

private:
    struct Glyph {
        int sx = 0, sy = 0, w = 0, h = 0;
        int bearingX = 0, bearingY = 0, advance = 0;
    };
    ImageFont() = default;
    // Adds a character to the atlas; false when the font lacks it.
    bool AddGlyph(char32_t cp);
    const Glyph* Find(char32_t cp);

    std::unique_ptr<FontFace> face_;
    int size_ = 0;
    bool smooth_ = true;
    int ascender_ = 0;
    int lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<char32_t, bool> missing_;
    // The atlas: packed coverage, re-uploaded when glyphs are added.
    std::vector<std::uint8_t> coverage_;
    int atlasW_ = 512, atlasH_ = 64;
    int penX_ = 1, penY_ = 1, rowH_ = 0;
    bool dirty_ = true;
    std::shared_ptr<Texture> texture_;
    const Display* owner_ = nullptr;
};

} // namespace platform
