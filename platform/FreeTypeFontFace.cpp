#include "platform/FreeTypeFontFace.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace platform {
namespace {

// Largest glyph size we rasterise; beyond this a request is almost certainly a mistake.
constexpr int kMaxPixelSize = 1024;

// 26.6 fixed point to whole pixels.
int RoundPixels(FT_Pos value) {
    return static_cast<int>((value + 32) >> 6);
}
int CeilPixels(FT_Pos value) {
    return static_cast<int>((value + 63) >> 6);
}

std::string DescribeError(FT_Error code) {
    const char* text = FT_Error_String(code);
    return text ? std::string(text) : "FreeType error " + std::to_string(code);
}

} // namespace

FreeTypeFontFace::FreeTypeFontFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, int pixelSize,
                                   bool smooth)
    : library_(std::move(library)), face_(face), pixelSize_(pixelSize), smooth_(smooth) {
    const FT_Size_Metrics& metrics = face_->size->metrics;
    ascender_ = CeilPixels(metrics.ascender);
    descender_ = CeilPixels(-metrics.descender);
    lineHeight_ = CeilPixels(metrics.height);
}

FreeTypeFontFace::~FreeTypeFontFace() {
    FT_Done_Face(face_);
}

std::unique_ptr<FreeTypeFontFace> FreeTypeFontFace::Open(const std::string& path, int pixelSize, bool smooth,
                                                         std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = path + ": " + message;
        return nullptr;
    };
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize)
        return fail("bad pixel size " + std::to_string(pixelSize));

    std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::Acquire(error);
    if (!library) return nullptr;

    FT_Face face = nullptr;
    const FT_Error openError = FT_New_Face(library->Handle(), path.c_str(), 0, &face);
    if (openError != 0) return fail("cannot open font (" + DescribeError(openError) + ")");
    // FreeType picks a Unicode map when the font has one; insist on it, since we look up code points.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        return fail("font has no Unicode character map");
    }
    const FT_Error sizeError = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (sizeError != 0) {
        FT_Done_Face(face);
        return fail("cannot use pixel size " + std::to_string(pixelSize) + " (" + DescribeError(sizeError) +
                    ")");
    }

    std::unique_ptr<FreeTypeFontFace> result(
        new (std::nothrow) FreeTypeFontFace(std::move(library), face, pixelSize, smooth));
    if (!result) {
        FT_Done_Face(face);
        return fail("out of memory");
    }
    return result;
}

bool FreeTypeFontFace::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, codepoint) != 0;
}

bool FreeTypeFontFace::RenderGlyph(char32_t codepoint, GlyphImage& out) const {
    const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    if (index == 0) return false;
    const FT_Int32 target = smooth_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | target) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Render_Glyph(slot, smooth_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return false;

    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    GlyphImage glyph;
    glyph.width = width;
    glyph.height = height;
    glyph.bearingX = slot->bitmap_left;
    glyph.bearingY = slot->bitmap_top;
    glyph.advance = RoundPixels(slot->advance.x);
    try {
        glyph.alpha.assign(static_cast<std::size_t>(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int stride = std::abs(bitmap.pitch);
    for (int y = 0; y < height; ++y) {
        // A negative pitch means the rows are stored bottom-up from the buffer start.
        const unsigned char* row =
            bitmap.buffer + static_cast<std::size_t>(bitmap.pitch >= 0 ? y : height - 1 - y) * stride;
        std::uint8_t* dst = glyph.alpha.data() + static_cast<std::size_t>(y) * width;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
            for (int x = 0; x < width; ++x)
                dst[x] = static_cast<std::uint8_t>(row[x] * 255 / levels);
        } else {
            for (int x = 0; x < width; ++x)
                dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    out = std::move(glyph);
    return true;
}

int FreeTypeFontFace::Kerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(face_)) return 0;
    const FT_UInt leftIndex = FT_Get_Char_Index(face_, left);
    const FT_UInt rightIndex = FT_Get_Char_Index(face_, right);
    if (leftIndex == 0 || rightIndex == 0) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(face_, leftIndex, rightIndex, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return RoundPixels(delta.x);
}

} // namespace platform
