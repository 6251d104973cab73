/*
 * Opens a font file through FreeType at one pixel size and turns its glyphs into 8-bit coverage
 * images for FontFace. Open reads the file into a shared buffer and checks its table directory
 * against the file length before FreeType sees it. It then opens a memory face, insists on a
 * Unicode map, reads every table in full and sets the size. Only then is the object built, holding
 * the buffer and the shared library so both outlive the face. RenderGlyph and Kerning look glyphs
 * up by code point and turn FreeType's 26.6 fixed-point values into whole pixels.
 */
#include "platform/FreeTypeFontFace.h"

#include "platform/FileAccess.h"

#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include FT_TRUETYPE_TABLES_H

namespace platform {
namespace {

// Largest glyph size we rasterise; beyond this a request is almost certainly a mistake.
constexpr int kMaxPixelSize = 1024;
// Largest font file read; the game's own is a few dozen kilobytes.
constexpr std::size_t kMaxFontBytes = 32u << 20;

// 26.6 fixed point to whole pixels.
int RoundPixels(FT_Pos value) {
    // Adds half a pixel (32/64) before the shift, so 100 (1.5625 px) gives 132 >> 6 = 2 and 95
    // gives 127 >> 6 = 1.
    return static_cast<int>((value + 32) >> 6);
}
// Rounds up instead: 65 (just over one pixel) gives 128 >> 6 = 2, so metrics built from it never
// fall short of the glyphs.
int CeilPixels(FT_Pos value) {
    return static_cast<int>((value + 63) >> 6);
}

// FT_Error_String yields null when FreeType was built without error strings; the number is
// reported then.
std::string DescribeError(FT_Error code) {
    const char* text = FT_Error_String(code);
    return text ? std::string(text) : "FreeType error " + std::to_string(code);
}

// Reads size bytes at at as a big-endian number; the caller must know they lie inside bytes.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// FreeType opens a font cut short without complaint (it leaves out the tables past the end) and fails
// later, glyph by glyph. The table directory of a TrueType or OpenType file says where each table lies;
// every one must lie inside the file.
bool DirectoryInsideFile(const std::string& bytes) {
    if (bytes.size() < 12) return false;
    std::size_t start = 0;
    if (bytes.compare(0, 4, "ttcf") == 0) start = BigEndian(bytes, 12, 4); // a collection: its first font
    // A collection's offset may point anywhere, and the first font needs its 12-byte header after
    // start.
    if (start > bytes.size() || bytes.size() - start < 12) return false;
    const std::uint32_t version = BigEndian(bytes, start, 4);
    // Only the signatures tested here get their directory checked; any other data passes to
    // FreeType.
    if (version != 0x00010000u && bytes.compare(start, 4, "OTTO") != 0 &&
        bytes.compare(start, 4, "true") != 0)
        return true; // another format (compressed web fonts): FreeType checks it as it unpacks it
    const std::uint32_t tables = BigEndian(bytes, start + 4, 2);
    // The 12-byte header is followed by one 16-byte record per table, so 10 tables need start +
    // 172 bytes.
    if (start + 12 + 16 * std::size_t{tables} > bytes.size()) return false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = start + 12 + 16 * std::size_t{i};
        // Each record holds its table's offset at +8 and its length at +12; summed in 64 bits, two
        // 32-bit values cannot wrap past the file size.
        const std::uint64_t offset = BigEndian(bytes, record + 8, 4),
                            length = BigEndian(bytes, record + 12, 4);
        if (offset + length > bytes.size()) return false;
    }
    return true;
}

// Every table FreeType found must be readable in full.
bool TablesWhole(FT_Face face) {
    if (!FT_IS_SFNT(face)) return true;
    for (FT_UInt index = 0;; ++index) {
        FT_ULong tag = 0, length = 0;
        // FT_Sfnt_Table_Info fails once the index passes the last table, which ends the loop with
        // success.
        if (FT_Sfnt_Table_Info(face, index, &tag, &length) != 0) return true; // past the last table
        // A table longer than the largest font file read cannot be whole, and is refused before
        // its buffer is allocated.
        if (length > kMaxFontBytes) return false;
        std::vector<FT_Byte> table(length);
        FT_ULong read = length;
        if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &read) != 0) return false;
    }
}

} // namespace

FreeTypeFontFace::FreeTypeFontFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, int pixelSize,
                                   bool smooth)
    : library_(std::move(library)), face_(face), pixelSize_(pixelSize), smooth_(smooth) {
    // FreeType gives these in 26.6 pixels with a negative descender, which is negated so Descender
    // is positive.
    const FT_Size_Metrics& metrics = face_->size->metrics;
    ascender_ = CeilPixels(metrics.ascender);
    descender_ = CeilPixels(-metrics.descender);
    lineHeight_ = CeilPixels(metrics.height);
}

// The face is released here in the body, before the members library_ and bytes_ it depends on.
FreeTypeFontFace::~FreeTypeFontFace() {
    FT_Done_Face(face_);
}

std::unique_ptr<FreeTypeFontFace> FreeTypeFontFace::Open(const std::string& path, int pixelSize, bool smooth,
                                                         std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return nullptr;
    };
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize)
        return fail("bad pixel size " + std::to_string(pixelSize));

    auto bytes = std::make_shared<std::string>();
    std::string why;
    // Asking for one byte more than the limit tells a file of exactly kMaxFontBytes from a longer
    // one without reading all of it.
    if (!ReadFileStart(path, kMaxFontBytes + 1, *bytes, &why)) return fail(why);
    if (bytes->empty()) return fail("the font file is empty");
    if (bytes->size() > kMaxFontBytes) return fail("the font file is too large");
    if (!DirectoryInsideFile(*bytes)) return fail("the font file is cut short or damaged");

    std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::Acquire(error);
    if (!library) return nullptr;

    FT_Face face = nullptr;
    // FreeType reads the font from this buffer in place; the buffer is moved into the result so it
    // lives as long as the face.
    const FT_Error openError =
        FT_New_Memory_Face(library->Handle(), reinterpret_cast<const FT_Byte*>(bytes->data()),
                           static_cast<FT_Long>(bytes->size()), 0, &face);
    if (openError != 0) return fail("not a font FreeType can read (" + DescribeError(openError) + ")");
    // From here every failure goes through refuse, so the opened face is released.
    auto refuse = [&](const std::string& message) {
        FT_Done_Face(face);
        return fail(message);
    };
    // FreeType picks a Unicode map when the font has one; insist on it, since we look up code points.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) return refuse("font has no Unicode character map");
    if (!TablesWhole(face)) return refuse("the font file is cut short or damaged");
    // A width of 0 tells FreeType to use the height for both.
    const FT_Error sizeError = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (sizeError != 0)
        return refuse("cannot use pixel size " + std::to_string(pixelSize) + " (" + DescribeError(sizeError) +
                      ")");

    std::unique_ptr<FreeTypeFontFace> result(
        new (std::nothrow) FreeTypeFontFace(std::move(library), face, pixelSize, smooth));
    if (!result) return refuse("out of memory");
    result->bytes_ = std::move(bytes);
    return result;
}

bool FreeTypeFontFace::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, codepoint) != 0;
}

bool FreeTypeFontFace::RenderGlyph(char32_t codepoint, GlyphImage& out) const {
    // Glyph index 0 is FreeType's missing glyph.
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
        // On failure out keeps its old contents, since it is only assigned at the end.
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
            // Gray values from 0 to num_grays - 1 are stretched to 0 to 255: with num_grays 5, a
            // value of 2 becomes 2 * 255 / 4 = 127.
            const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
            for (int x = 0; x < width; ++x)
                dst[x] = static_cast<std::uint8_t>(row[x] * 255 / levels);
        } else {
            // One bit per pixel, most significant first: pixel 10 is in byte 1 under mask 0x80 >>
            // 2 = 0x20.
            for (int x = 0; x < width; ++x)
                dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    out = std::move(glyph);
    return true;
}

// Returns 0 when the font has no kerning, either character is missing or FreeType fails.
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
