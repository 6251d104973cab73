/*
 * Loads and draws a font made of a texture image plus a text description of each character's
 * rectangle in it. Create loads the image, then ReadDescription fills per-entry tables. Ids below
 * kExtraStart fill their own entry; larger ids take extra entries in the order listed and are
 * found again by a linear search. Rectangles are stored as fractions of the described texture
 * size, so Draw maps them onto the loaded image whatever its pixel size, setting the display scale
 * per glyph and restoring it afterwards.
 */
#include "ui/TBitmapFont.h"

#include "app/DrawHelpers.h"
#include "app/LoadHelpers.h"
#include "app/ReportError.h"
#include "app/TextHelpers.h"
#include "platform/Image.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdlib>

namespace {
// The number read from up to `chars` characters after the first occurrence of key; 0 when the key is
// missing or no number starts there.
double ReadField(const std::string& line, const char* key, int chars, bool integer) {
    size_t at = line.find(key);
    if (at == std::string::npos) return 0;
    // Only chars characters after the key are read, past any spaces or tabs: in "x=64 y=3" the
    // window is "64 y", giving 64, while "scaleW=10240" gives 1024.
    std::string field = line.substr(at + std::char_traits<char>::length(key), static_cast<size_t>(chars));
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        i++;
    std::string number;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) number += field[i++];
    bool dot = false;
    for (; i < field.size(); i++) {
        char c = field[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !integer && !dot) {
            dot = true;
            number += c;
        } else {
            break;
        }
    }
    // A lone sign or no digits reads as 0, the same as a missing key.
    if (number.empty() || number == "-" || number == "+") return 0;
    return integer ? static_cast<double>(std::strtol(number.c_str(), nullptr, 10))
                   : std::strtod(number.c_str(), nullptr);
}

// Splits on newline or NUL and drops carriage returns, so CRLF files give the same lines; empty
// lines are kept, and so is a last line without a terminator.
std::vector<std::string> DescriptionLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : bytes) {
        if (c == '\n' || c == '\0') {
            lines.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

platform::Display& Gfx() {
    return platform::Services().display();
}

// The smallest power of two not below v, capped at 2^20: 300 gives 512, and 256 stays 256.
long NextPowerOfTwo(double v) {
    long p = 1;
    while (p < v && p < (1L << 20))
        p <<= 1;
    return p;
}
} // namespace

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& stem, int flags) {
    auto font = std::make_shared<TBitmapFont>();
    font->Image = LoadImageOrFail(stem + ".png", flags);
    if (font->Image) font->Image->SetHandle(0, 0);
    const std::string description = stem + ".fnt";
    std::string why;
    if (!font->ReadDescription(OpenFileOrFail(description), &why))
        ReportError(LoadFailure("Error loading file ", description, why), 1);
    return font;
}

bool TBitmapFont::ReadDescription(const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    auto lines = DescriptionLines(bytes);
    // Lines are cut to kMaxLine before any field is searched, so a key beyond that point counts as
    // missing.
    for (auto& l : lines)
        if (l.size() > static_cast<size_t>(kMaxLine)) l.resize(kMaxLine);
    // The first two lines are the header, with scaleF on the first and scaleW and scaleH on the
    // second; character lines start on the third.
    if (lines.size() < 2 || lines[0].find("scaleF=") == std::string::npos ||
        lines[1].find("scaleW=") == std::string::npos || lines[1].find("scaleH=") == std::string::npos)
        return fail("not a bitmap font description (no scaleF, scaleW and scaleH lines)");
    ScaleFactor = ReadField(lines[0], "scaleF=", 4, false);
    TextureW = ReadField(lines[1], "scaleW=", 4, false);
    TextureH = ReadField(lines[1], "scaleH=", 4, false);
    // The negated range test makes any value outside (0, kMaxScale] fail, including the 0 that an
    // unreadable field gives.
    if (!(ScaleFactor > 0 && ScaleFactor <= kMaxScale))
        return fail("scale factor " + std::to_string(ScaleFactor) + " is out of range");
    if (!(TextureW >= 1 && TextureW <= kMaxTexture && TextureH >= 1 && TextureH <= kMaxTexture))
        return fail("texture size " + std::to_string(TextureW) + " x " + std::to_string(TextureH) +
                    " is out of range");
    for (size_t n = 2; n < lines.size(); n++) {
        const std::string& l = lines[n];
        if (l.find_first_not_of(" \t") == std::string::npos) continue; // a blank line
        // Any non-blank line must carry id=; one that does not fails the whole description instead
        // of being skipped.
        if (l.find("id=") == std::string::npos)
            return fail("line " + std::to_string(n + 1) + " does not describe a character");
        // NumChars counts every character line, including those later dropped because the extra
        // entries are full.
        NumChars++;
        const int id = static_cast<int>(ReadField(l, "id=", 4, true));
        const double x = ReadField(l, "x=", 4, false), y = ReadField(l, "y=", 4, false);
        const double w = ReadField(l, "width=", 3, false), h = ReadField(l, "height=", 3, false);
        // Each rectangle must lie inside the header's texture size: x 250 with width 10 fails in a
        // 256-wide texture.
        if (id < 0 || x < 0 || y < 0 || w < 0 || h < 0 || x + w > TextureW || y + h > TextureH)
            return fail("line " + std::to_string(n + 1) + " describes a character outside the texture");
        int e;
        // An id below kExtraStart overwrites its own entry, so a repeated id keeps its last line.
        // A repeated larger id uses two extra entries, and FindChar finds the first.
        if (id < kExtraStart) {
            e = id;
        } else if (NumExtraChars < kTableSize - kExtraStart) {
            e = kExtraStart + NumExtraChars;
            NumExtraChars++;
        } else {
            continue; // more extra characters than the table holds
        }
        ID[e] = id;
        // Fractions of the texture: x 64 in a 256-wide texture is stored as 0.25.
        xPos[e] = x / TextureW;
        yPos[e] = y / TextureH;
        width[e] = w / TextureW;
        height[e] = h / TextureH;
        xOffset[e] = ReadField(l, "xoffset=", 3, false);
        yOffset[e] = ReadField(l, "yoffset=", 3, false);
        xAdvance[e] = ReadField(l, "xadvance=", 3, false);
    }
    if (NumChars == 0) return fail("the description lists no characters");
    return true;
}

int TBitmapFont::FindChar(char32_t character) {
    // The search is linear; a character not found maps to entry 0 and is drawn and measured with
    // that entry's metrics.
    for (int e = kExtraStart; e < kExtraStart + NumExtraChars; e++)
        if (static_cast<char32_t>(ID[e]) == character) return e;
    return 0;
}

int TBitmapFont::Entry(char32_t character) {
    return character < 256 ? static_cast<int>(character) : FindChar(character);
}

void TBitmapFont::Draw(const std::string& text, float x, float y, int centre, int right, int roundX,
                       int roundY, int shadowPass) {
    if (text.empty()) return;
    auto& d = Gfx();
    int r = 255, g = 255, b = 255;
    // The shadow pass saves the colour and draws in black, offset by the shadow shift, at
    // TextShadowAlpha times TextAlpha. At the end it restores the colour and sets the alpha to
    // TextAlpha.
    if (shadowPass) {
        d.GetColor(r, g, b);
        d.SetColor(0, 0, 0);
        d.SetAlpha(TextShadowAlpha * TextAlpha);
        x += TextShadowX;
        y += TextShadowY;
    }
    float sx = 1, sy = 1;
    d.GetScale(sx, sy);
    // StringWidth already includes ScaleFactor, so only the display scale is applied here.
    if (centre) x -= static_cast<float>(StringWidth(text) / 2.0 * sx);
    if (right) x -= static_cast<float>(StringWidth(text) * sx);
    const float platformX = sx, platformY = sy;
    sx *= static_cast<float>(ScaleFactor);
    sy *= static_cast<float>(ScaleFactor);
    const int imgW = Image ? Image->Width() : 0, imgH = Image ? Image->Height() : 0;
    // One call draws the whole text, however long.
    for (char32_t c : DecodeUtf8(text)) {
        int e = Entry(c);
        double gx = x + xOffset[e] * sx, gy = y + yOffset[e] * sy;
        // Glyph size in description units times ScaleFactor; the display scale enters through
        // SetScale below.
        double gw = width[e] * TextureW * ScaleFactor, gh = height[e] * TextureH * ScaleFactor;
        if (roundX) {
            gx = std::floor(gx + 0.5);
            gw = std::floor(gw + 0.5);
        }
        if (roundY) {
            gy = std::floor(gy + 0.5);
            gh = std::floor(gh + 0.5);
        }
        int srcX = static_cast<int>(std::lround(xPos[e] * imgW)),
            srcY = static_cast<int>(std::lround(yPos[e] * imgH));
        int srcW = static_cast<int>(std::lround(width[e] * imgW)),
            srcH = static_cast<int>(std::lround(height[e] * imgH));
        // Zero-sized glyphs are not drawn, but the pen still advances.
        if (Image && srcW > 0 && srcH > 0 && gw > 0 && gh > 0) {
            // The scale maps source pixels onto the wanted size. A glyph 0.05 of a 256-wide
            // texture is 12.8 units; on a 512-pixel image srcW is 26, so at display scale 1 it
            // draws at about 0.49.
            d.SetScale(static_cast<float>(platformX * gw / srcW), static_cast<float>(platformY * gh / srcH));
            Image->DrawPart(d, static_cast<float>(gx), static_cast<float>(gy), srcX, srcY, srcW, srcH, 0);
        }
        x += static_cast<float>((xAdvance[e] + CharGap) * sx);
    }
    // The display scale saved before the loop is put back, since each glyph replaced it.
    d.SetScale(platformX, platformY);
    if (shadowPass) {
        d.SetColor(r, g, b);
        d.SetAlpha(TextAlpha);
    }
}

void TBitmapFont::DrawAligned(const std::string& text, float x, float y, int alignment, int roundX,
                              int roundY, int shadowPass) {
    // Alignment 0 is left, 1 centred and 2 right-aligned; any other value draws nothing.
    if (alignment == 0)
        Draw(text, x, y, 0, 0, roundX, roundY, shadowPass);
    else if (alignment == 1)
        Draw(text, x, y, 1, 0, roundX, roundY, shadowPass);
    else if (alignment == 2)
        Draw(text, x, y, 0, 1, roundX, roundY, shadowPass);
}

void TBitmapFont::DrawAlignedWithShadow(const std::string& text, float x, float y, int alignment, int roundX,
                                        int roundY) {
    DrawAligned(text, x, y, alignment, roundX, roundY, 1);
    DrawAligned(text, x, y, alignment, roundX, roundY, 0);
}

void TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, float x, float y, int centre,
                                  int right, int roundX, int roundY, int shadow, float lineHeight,
                                  int centreVert) {
    // A zero lineHeight is taken from the font's own height of sample capitals, truncated to whole
    // units.
    if (lineHeight == 0) lineHeight = static_cast<float>(std::trunc(StringHeight("ABCXYZ")));
    // Centring lifts the block by half its total height, rounded: three lines of 20 move it up 30.
    if (centreVert) y -= std::floor(lineHeight * (lines.size() / 2.0f) + 0.5f);
    for (const auto& l : lines) {
        if (shadow) Draw(l, x, y, centre, right, roundX, roundY, 1);
        Draw(l, x, y, centre, right, roundX, roundY, 0);
        y += lineHeight;
    }
}

double TBitmapFont::StringWidth(const std::string& text) {
    double sum = 0;
    for (char32_t c : DecodeUtf8(text))
        sum += xAdvance[Entry(c)] + CharGap;
    // Every character adds a gap, so one trailing gap is taken off: advances 10 and 12 with gap 2
    // give 24, times ScaleFactor.
    if (sum > 0) sum -= CharGap;
    return sum * ScaleFactor;
}

double TBitmapFont::StringHeight(const std::string& text) {
    auto chars = DecodeUtf8(text);
    if (chars.empty()) return 0;
    double sum = 0;
    for (char32_t c : chars)
        sum += height[Entry(c)] * TextureH;
    // One character has no "count minus one" to divide by: its own height.
    double divisor = chars.size() > 1 ? static_cast<double>(chars.size() - 1) : 1.0;
    return sum / divisor * ScaleFactor;
}

std::string TBitmapFont::TruncateString(const std::string& text, double limit) {
    auto chars = DecodeUtf8(text);
    std::string best, cur;
    for (char32_t c : chars) {
        cur += EncodeUtf8(c);
        // StringWidth also multiplies by ScaleFactor, so this compares the unscaled width with
        // limit. The result is the longest whole-character prefix that fits, and it is empty if
        // the first character is already too wide.
        if (StringWidth(cur) > limit * ScaleFactor) break;
        best = cur;
    }
    return best;
}

long TBitmapFont::CalcVRAM() {
    // Four bytes per pixel on power-of-two sides: 300 x 200 gives 512 x 256 x 4 = 524288.
    return NextPowerOfTwo(TextureW) * NextPowerOfTwo(TextureH) * 4;
}

void TBitmapFont::Precache() {
    if (Image && platform::HasServices()) Image->Prepare(Gfx());
}

void TBitmapFont::Kill() {
    // Only the image is dropped and the character tables remain, so Draw after Kill still advances
    // the pen but draws no glyphs.
    Image.reset();
}
