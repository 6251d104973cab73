#include "platform/ImageCodec.h"
#include "platform/DecodeAhead.h"
#include "platform/FileAccess.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <png.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace platform {
namespace {

// Pictures larger than this are refused before any pixel memory is allocated, so a damaged header
// cannot ask for gigabytes. The biggest texture the game ships is far below it.
constexpr std::uint32_t kMaxSide = 4096;

bool SizeAllowed(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::string SizeText(std::uint64_t width, std::uint64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

std::string TooLarge(std::uint64_t width, std::uint64_t height) {
    return "picture of " + SizeText(width, height) + " is too large (at most " +
           SizeText(kMaxSide, kMaxSide) + ")";
}

// A file of `size` bytes that claims a picture it cannot hold: a header damaged or made to make the
// decoder allocate far more than the file could ever fill.
std::string TooSmall(std::size_t size, std::uint64_t width, std::uint64_t height) {
    return "a file of " + std::to_string(size) + " bytes cannot hold a picture of " + SizeText(width, height);
}

// Largest picture file read: a 4096 x 4096 picture stored without any compression, and then some.
constexpr std::size_t kMaxImageFileBytes = std::size_t{kMaxSide} * kMaxSide * 8 + (1u << 20);

// Deflate packs at most 1032 bytes into one.
constexpr std::uint64_t kDeflateMaxRatio = 1032;

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

// Closes a FILE* on scope exit.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

bool IsPng(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

bool IsJpeg(const std::uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool ValidPixmap(const Pixmap& image, std::string* error) {
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        SetError(error, "picture has no pixels or a buffer of the wrong size");
        return false;
    }
    if (!SizeAllowed(static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height))) {
        SetError(error,
                 TooLarge(static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// PNG
//
// libpng reports errors by calling our handler, which longjmps back to the setjmp in the
// *Protected functions below. Everything those functions change lives in a context struct owned by
// the caller, so nothing local to the setjmp frame is read after the jump, and no C++ object with
// a destructor sits in the frames that the jump skips (they are libpng's and our plain callbacks).

struct PngErrorState {
    char message[200] = "";
};

[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngErrorState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

struct PngReadContext {
    PngErrorState errors;
    png_structp png = nullptr;
    png_infop info = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    Pixmap* out = nullptr;
    std::vector<png_bytep> rows;
    std::string refused; // why the picture's size was refused
};

void PngReadFromMemory(png_structp png, png_bytep target, png_size_t length) {
    auto* ctx = static_cast<PngReadContext*>(png_get_io_ptr(png));
    if (length > ctx->size - ctx->position) png_error(png, "file is truncated");
    std::memcpy(target, ctx->data + ctx->position, length);
    ctx->position += length;
}

bool DecodePngProtected(PngReadContext& ctx) {
    if (setjmp(png_jmpbuf(ctx.png))) return false;

    png_set_read_fn(ctx.png, &ctx, PngReadFromMemory);
    png_read_info(ctx.png, ctx.info);

    const png_uint_32 width = png_get_image_width(ctx.png, ctx.info);
    const png_uint_32 height = png_get_image_height(ctx.png, ctx.info);
    if (!SizeAllowed(width, height)) {
        ctx.refused = TooLarge(width, height);
        return false;
    }
    // The pixel rows as stored, before compression, without their filter bytes.
    const std::uint64_t bitsPerPixel =
        std::uint64_t{png_get_channels(ctx.png, ctx.info)} * png_get_bit_depth(ctx.png, ctx.info);
    const std::uint64_t rawBytes = std::uint64_t{height} * ((width * bitsPerPixel + 7) / 8);
    if (rawBytes > ctx.size * kDeflateMaxRatio) {
        ctx.refused = TooSmall(ctx.size, width, height);
        return false;
    }

    // Whatever the stored layout, ask libpng for 8-bit RGBA.
    const int colorType = png_get_color_type(ctx.png, ctx.info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(ctx.png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(ctx.png, ctx.info) < 8) {
        png_set_expand_gray_1_2_4_to_8(ctx.png);
    }
    if (png_get_valid(ctx.png, ctx.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(ctx.png);
    png_set_scale_16(ctx.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(ctx.png);
    }
    png_set_filler(ctx.png, 0xFF, PNG_FILLER_AFTER); // only acts when there is no alpha yet
    png_set_interlace_handling(ctx.png);
    png_read_update_info(ctx.png, ctx.info);

    if (png_get_rowbytes(ctx.png, ctx.info) != static_cast<png_size_t>(width) * 4) {
        png_error(ctx.png, "unexpected row layout after conversion");
    }

    Pixmap& out = *ctx.out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    ctx.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        ctx.rows[y] = out.At(0, static_cast<int>(y));

    png_read_image(ctx.png, ctx.rows.data());
    png_read_end(ctx.png, nullptr);
    return true;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, Pixmap& out, std::string* error) {
    PngReadContext ctx;
    ctx.data = data;
    ctx.size = size;
    Pixmap decoded;
    ctx.out = &decoded;

    ctx.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx.errors, PngError, PngWarning);
    if (ctx.png) ctx.info = png_create_info_struct(ctx.png);
    if (!ctx.png || !ctx.info) {
        png_destroy_read_struct(ctx.png ? &ctx.png : nullptr, nullptr, nullptr);
        SetError(error, "PNG: out of memory");
        return false;
    }

    bool ok = false;
    try {
        ok = DecodePngProtected(ctx);
    } catch (const std::bad_alloc&) {
        std::snprintf(ctx.errors.message, sizeof ctx.errors.message, "out of memory");
    }
    png_destroy_read_struct(&ctx.png, &ctx.info, nullptr);

    if (!ok) {
        SetError(error, "PNG: " + (ctx.refused.empty() ? std::string(ctx.errors.message) : ctx.refused));
        return false;
    }
    out = std::move(decoded);
    return true;
}

struct PngWriteContext {
    PngErrorState errors;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    const Pixmap* image = nullptr;
    std::vector<png_bytep> rows;
};

bool EncodePngProtected(PngWriteContext& ctx) {
    if (setjmp(png_jmpbuf(ctx.png))) return false;

    const Pixmap& image = *ctx.image;
    png_init_io(ctx.png, ctx.file);
    png_set_compression_level(ctx.png, 9);
    png_set_IHDR(ctx.png, ctx.info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(ctx.png, ctx.info);
    // libpng only reads through the row pointers while writing.
    auto* base = const_cast<std::uint8_t*>(image.rgba.data());
    for (int y = 0; y < image.height; ++y) {
        ctx.rows[static_cast<std::size_t>(y)] = base + static_cast<std::size_t>(y) * image.width * 4;
    }
    png_write_image(ctx.png, ctx.rows.data());
    png_write_end(ctx.png, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// JPEG
//
// Same arrangement as for PNG: libjpeg's error_exit longjmps back into the *Protected function,
// and all state that function touches belongs to the caller.

struct JpegErrorManager {
    jpeg_error_mgr base; // first member: libjpeg hands us a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    manager->base.format_message(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

void JpegOutputMessage(j_common_ptr) {}

// Warnings that mean the data is damaged or cut short are treated as errors: libjpeg would otherwise
// pad a truncated file with grey and report success. Harmless warnings (unknown JFIF revision and
// the like) are ignored.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return; // trace messages
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        JpegErrorExit(cinfo);
    default:
        cinfo->err->num_warnings++;
        break;
    }
}

void InstallJpegErrors(JpegErrorManager& manager) {
    jpeg_std_error(&manager.base);
    manager.base.error_exit = JpegErrorExit;
    manager.base.output_message = JpegOutputMessage;
    manager.base.emit_message = JpegEmitMessage;
}

struct JpegReadContext {
    JpegErrorManager errors;
    jpeg_decompress_struct cinfo;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    Pixmap* out = nullptr;
    std::vector<std::uint8_t> row;
    std::string refused; // why the picture's size was refused
};

void StoreJpegRow(const std::uint8_t* src, int components, bool invertedCmyk, int width, std::uint8_t* dst) {
    for (int x = 0; x < width; ++x, dst += 4) {
        const std::uint8_t* p = src + static_cast<std::size_t>(x) * components;
        if (components == 1) {
            dst[0] = dst[1] = dst[2] = p[0];
        } else if (components == 3) {
            dst[0] = p[0];
            dst[1] = p[1];
            dst[2] = p[2];
        } else {
            // CMYK; Adobe writes it inverted (0 = full ink), which is what nearly every file has.
            const int k = invertedCmyk ? p[3] : 255 - p[3];
            for (int c = 0; c < 3; ++c) {
                const int v = invertedCmyk ? p[c] : 255 - p[c];
                dst[c] = static_cast<std::uint8_t>((v * k + 127) / 255);
            }
        }
        dst[3] = 0xFF;
    }
}

// jpeg_create_* report failure through error_exit as well.
bool CreateDecompress(JpegReadContext& ctx) {
    if (setjmp(ctx.errors.jump)) return false;
    jpeg_create_decompress(&ctx.cinfo);
    return true;
}

bool DecodeJpegProtected(JpegReadContext& ctx) {
    jpeg_decompress_struct& cinfo = ctx.cinfo;
    if (setjmp(ctx.errors.jump)) return false;

    jpeg_mem_src(&cinfo, ctx.data, static_cast<unsigned long>(ctx.size));
    jpeg_read_header(&cinfo, TRUE);
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height)) {
        ctx.refused = TooLarge(cinfo.image_width, cinfo.image_height);
        return false;
    }
    // Huffman coding spends at least one bit on every 8 x 8 block of the first scan, which may hold a
    // single component: a file smaller than that cannot be the picture it claims. (Arithmetic coding
    // has no such floor; the size limit above is all there is for it.)
    if (!cinfo.arith_code) {
        std::uint64_t fewestBlocks = ~std::uint64_t{0};
        for (int c = 0; c < cinfo.num_components; ++c) {
            const jpeg_component_info& component = cinfo.comp_info[c];
            fewestBlocks = std::min<std::uint64_t>(fewestBlocks, std::uint64_t{component.width_in_blocks} *
                                                                     component.height_in_blocks);
        }
        if (cinfo.num_components > 0 && fewestBlocks > std::uint64_t{ctx.size} * 8) {
            ctx.refused = TooSmall(ctx.size, cinfo.image_width, cinfo.image_height);
            return false;
        }
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (cmyk) {
        cinfo.out_color_space = JCS_CMYK;
    } else if (cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        cinfo.out_color_space = JCS_GRAYSCALE;
    } else {
        cinfo.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&cinfo);

    const int components = cinfo.output_components;
    if (components != 1 && components != 3 && components != 4) {
        std::snprintf(ctx.errors.message, sizeof ctx.errors.message, "unsupported colour layout");
        return false;
    }
    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);
    Pixmap& out = *ctx.out;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    ctx.row.resize(static_cast<std::size_t>(width) * components);

    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rowPointer = ctx.row.data();
        if (jpeg_read_scanlines(&cinfo, &rowPointer, 1) != 1) {
            std::snprintf(ctx.errors.message, sizeof ctx.errors.message, "decoder stalled");
            return false;
        }
        StoreJpegRow(ctx.row.data(), components, cinfo.saw_Adobe_marker, width, out.At(0, y));
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Pixmap& out, std::string* error) {
    JpegReadContext ctx;
    ctx.data = data;
    ctx.size = size;
    Pixmap decoded;
    ctx.out = &decoded;

    InstallJpegErrors(ctx.errors);
    ctx.cinfo.err = &ctx.errors.base;
    if (!CreateDecompress(ctx)) {
        SetError(error, std::string("JPEG: ") + ctx.errors.message);
        return false;
    }

    bool ok = false;
    try {
        ok = DecodeJpegProtected(ctx);
    } catch (const std::bad_alloc&) {
        std::snprintf(ctx.errors.message, sizeof ctx.errors.message, "out of memory");
    }
    jpeg_destroy_decompress(&ctx.cinfo);

    if (!ok) {
        SetError(error, "JPEG: " + (ctx.refused.empty() ? std::string(ctx.errors.message) : ctx.refused));
        return false;
    }
    out = std::move(decoded);
    return true;
}

struct JpegWriteContext {
    JpegErrorManager errors;
    jpeg_compress_struct cinfo;
    std::FILE* file = nullptr;
    const Pixmap* image = nullptr;
    int quality = 90;
    std::vector<std::uint8_t> row;
};

bool IsGrey(const Pixmap& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != image.rgba[i + 1] || image.rgba[i] != image.rgba[i + 2]) return false;
    }
    return true;
}

bool CreateCompress(JpegWriteContext& ctx) {
    if (setjmp(ctx.errors.jump)) return false;
    jpeg_create_compress(&ctx.cinfo);
    return true;
}

bool EncodeJpegProtected(JpegWriteContext& ctx) {
    jpeg_compress_struct& cinfo = ctx.cinfo;
    if (setjmp(ctx.errors.jump)) return false;

    const Pixmap& image = *ctx.image;
    const bool grey = IsGrey(image);
    const int components = grey ? 1 : 3;
    jpeg_stdio_dest(&cinfo, ctx.file);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = components;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, ctx.quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    ctx.row.resize(static_cast<std::size_t>(image.width) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint8_t* src = image.At(0, static_cast<int>(cinfo.next_scanline));
        for (int x = 0; x < image.width; ++x) {
            for (int c = 0; c < components; ++c) {
                ctx.row[static_cast<std::size_t>(x) * components + c] = src[x * 4 + c];
            }
        }
        JSAMPROW rowPointer = ctx.row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

bool FinishFile(std::FILE* file, bool ok, const std::string& path, const char* format, std::string* error) {
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const bool closed = std::fclose(file) == 0;
    if (ok && !(flushed && closed)) {
        SetError(error, std::string(format) + ": could not write " + path);
        ok = false;
    }
    if (!ok) std::remove(path.c_str());
    return ok;
}

} // namespace

bool DecodeImage(const std::uint8_t* data, std::size_t size, Pixmap& out, std::string* error) {
    if (!data || size == 0) {
        SetError(error, "image data is empty");
        return false;
    }
    if (IsPng(data, size)) return DecodePng(data, size, out, error);
    if (IsJpeg(data, size)) return DecodeJpeg(data, size, out, error);
    SetError(error, "not a PNG or JPEG picture");
    return false;
}

bool LoadImageFile(const std::string& givenPath, Pixmap& out, std::string* error) {
    // Data paths are matched without regard to letter case.
    const std::string path = Paths().Resolve(givenPath);
    bool ok = false;
    if (TakeDecodedPicture(path, ok, out, error)) return ok;
    return LoadResolvedImageFile(path, out, error);
}

bool LoadResolvedImageFile(const std::string& path, Pixmap& out, std::string* error) {
    std::string bytes, why;
    try {
        // One byte more than the largest picture file read: a longer file is refused unread.
        if (!ReadFileStart(path, kMaxImageFileBytes + 1, bytes, &why)) {
            SetError(error, why);
            return false;
        }
    } catch (const std::bad_alloc&) {
        SetError(error, "out of memory");
        return false;
    }
    if (bytes.empty()) {
        SetError(error, "the file is empty");
        return false;
    }
    if (bytes.size() > kMaxImageFileBytes) {
        SetError(error, "the file is too large for a picture");
        return false;
    }
    return DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out, error);
}

bool SavePng(const std::string& path, const Pixmap& image, std::string* error) {
    if (!ValidPixmap(image, error)) return false;
    PngWriteContext ctx;
    ctx.image = &image;
    try {
        ctx.rows.resize(static_cast<std::size_t>(image.height));
    } catch (const std::bad_alloc&) {
        SetError(error, "PNG: out of memory");
        return false;
    }
    ctx.file = std::fopen(path.c_str(), "wb");
    if (!ctx.file) {
        SetError(error, "PNG: cannot create " + path);
        return false;
    }
    ctx.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &ctx.errors, PngError, PngWarning);
    if (ctx.png) ctx.info = png_create_info_struct(ctx.png);
    bool ok = false;
    if (ctx.png && ctx.info) {
        ok = EncodePngProtected(ctx);
        if (!ok) SetError(error, std::string("PNG: ") + ctx.errors.message);
    } else {
        SetError(error, "PNG: out of memory");
    }
    png_destroy_write_struct(ctx.png ? &ctx.png : nullptr, ctx.info ? &ctx.info : nullptr);
    return FinishFile(ctx.file, ok, path, "PNG", error);
}

bool SaveJpeg(const std::string& path, const Pixmap& image, int quality, std::string* error) {
    if (!ValidPixmap(image, error)) return false;
    JpegWriteContext ctx;
    ctx.image = &image;
    ctx.quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    ctx.file = std::fopen(path.c_str(), "wb");
    if (!ctx.file) {
        SetError(error, "JPEG: cannot create " + path);
        return false;
    }
    InstallJpegErrors(ctx.errors);
    ctx.cinfo.err = &ctx.errors.base;
    bool ok = false;
    if (CreateCompress(ctx)) {
        try {
            ok = EncodeJpegProtected(ctx);
        } catch (const std::bad_alloc&) {
            std::snprintf(ctx.errors.message, sizeof ctx.errors.message, "out of memory");
        }
        jpeg_destroy_compress(&ctx.cinfo);
    }
    if (!ok) SetError(error, std::string("JPEG: ") + ctx.errors.message);
    return FinishFile(ctx.file, ok, path, "JPEG", error);
}

} // namespace platform
