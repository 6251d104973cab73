#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}

// A font made of a glyph texture (stem + ".png") and a description file (stem + ".fnt"). Entries 0..255
// hold the characters with those codes; entries 256..355 the characters of code 256 and above, in file
// order.
class TBitmapFont {
public:
    static constexpr int kTableSize = 356;
    static constexpr int kExtraStart = 256;
    // Longest description line read; the rest of a longer line is ignored.
    static constexpr int kMaxLine = 255;

    std::shared_ptr<platform::Image> Image;
    double ScaleFactor = 1.0;
    double TextureH = 0, TextureW = 0;
    std::int16_t NumChars = 0;
    std::int16_t NumExtraChars = 0;
    int ID[kTableSize] = {};
    double xPos[kTableSize] = {}, yPos[kTableSize] = {};
    double width[kTableSize] = {}, height[kTableSize] = {};
    double xOffset[kTableSize] = {}, yOffset[kTableSize] = {};
    double xAdvance[kTableSize] = {};
    double CharGap = 0;
    int ChangeHandle = 0;
    double HandleX = 0, HandleY = 0;

    virtual ~TBitmapFont() = default;

    // Largest scale factor and texture side a description may give.
    static constexpr double kMaxScale = 16;
    static constexpr double kMaxTexture = 4096;

    // Loads stem + ".png" with the image flags and reads stem + ".fnt"; a missing file, or a description
    // that cannot be read whole, is fatal ("Error loading file " + path + ": " + the reason).
    static std::shared_ptr<TBitmapFont> Create(const std::string& stem, int flags);
    // Reads a description held in memory (the contents of a ".fnt" file). False, with the reason, for a
    // description that is not one: no header lines, a scale or texture size out of range, a line that
    // describes no character, a character outside the texture, no character at all.
    virtual bool ReadDescription(const std::string& bytes, std::string* error = nullptr);

    virtual void Draw(const std::string& text, float x, float y, int centre, int right, int roundX,
                      int roundY, int shadowPass);
    virtual void DrawAligned(const std::string& text, float x, float y, int alignment, int roundX, int roundY,
                             int shadowPass);
    virtual void DrawAlignedWithShadow(const std::string& text, float x, float y, int alignment, int roundX,
                                       int roundY);
    virtual void DrawStringArray(const std::vector<std::string>& lines, float x, float y, int centre,
                                 int right, int roundX, int roundY, int shadow, float lineHeight,
                                 int centreVert);
    virtual double StringWidth(const std::string& text);
    virtual double StringHeight(const std::string& text);
    virtual std::string TruncateString(const std::string& text, double limit);
    virtual int FindChar(char32_t character);
    virtual long CalcVRAM();
    virtual void Precache();
    virtual void Kill();

private:
    // The table entry of a character (codes above 255 through FindChar).
    int Entry(char32_t character);
};
