/*
 * Rasterises glyphs through a FontFace into one shared coverage atlas, packs them row by row, and
 * uploads that atlas as a white RGBA texture whose alpha is the coverage. Load prepares the
 * printable Latin-1 range; Find adds any other character on first use and remembers in missing_
 * those the font cannot supply. Width and Draw walk the decoded text with the same kerning and
 * advances, so a measured width matches where the drawn pen ends. Draw uploads the texture again
 * whenever glyphs were added since the last upload or the target display changed. The static text
 * functions go to one process-wide current font, or to the display's default text while none is
 * set.
 */
#include "platform/ImageFont.h"

#include "platform/Display.h"
#include "platform/FontFace.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Function-local static holding the font that SetCurrent, Current and the static text functions
// all share.
std::shared_ptr<ImageFont>& CurrentFont() {
    static std::shared_ptr<ImageFont> font;
    return font;
}

} // namespace

ImageFont::~ImageFont() = default;

std::shared_ptr<ImageFont> ImageFont::Load(const std::string& path, int pixelSize, bool smooth,
                                           std::string* error) {
    auto face = FontFace::Open(path, pixelSize, smooth, error);
    if (!face) return nullptr;
    std::shared_ptr<ImageFont> f(new ImageFont());
    f->face_ = std::move(face);
    f->size_ = pixelSize;
    f->smooth_ = smooth;
    f->ascender_ = f->face_->Ascender();
    // Taking the larger value keeps the reported line height from being shorter than the face's
    // ascender plus descender.
    f->lineHeight_ = std::max(f->face_->LineHeight(), f->face_->Ascender() + f->face_->Descender());
    // The atlas starts at the member defaults, 512 by 64, all zero coverage; AddGlyph grows its
    // height as needed.
    f->coverage_.assign(static_cast<size_t>(f->atlasW_) * f->atlasH_, 0);
    // The Latin-1 range up front; other characters join the texture on first use. A character the font
    // lists but cannot draw means the file is damaged.
    for (char32_t c = 32; c < 256; c++) {
        // Codes 127..159 are skipped. A character passes if it was added or if the font does not
        // list it; only one that is listed but fails to render rejects the file.
        if ((c >= 127 && c < 160) || f->AddGlyph(c) || !f->face_->HasGlyph(c)) continue;
        if (error) *error = "the font file is damaged (character " + std::to_string(c) + " cannot be drawn)";
        return nullptr;
    }
    return f;
}

bool ImageFont::AddGlyph(char32_t cp) {
    GlyphImage g;
    if (!face_->HasGlyph(cp) || !face_->RenderGlyph(cp, g)) {
        // Remembering the failure stops Find from trying to render the same character again.
        missing_[cp] = true;
        return false;
    }
    // A glyph with no room between the one-pixel margins gets width 0, so its height becomes 0
    // below and no pixels are copied.
    if (g.width > atlasW_ - 2) g.width = 0; // wider than the texture: keep its advance only
    // Wraps to a new row when the glyph and its gap would pass the right edge: at penX_ 500 a
    // 12-wide glyph needs 513 > 512, so the pen moves to x 1, below the row's tallest glyph plus
    // one.
    if (penX_ + g.width + 1 > atlasW_) {
        penX_ = 1;
        penY_ += rowH_ + 1;
        rowH_ = 0;
    }
    // Doubling the height (64, 128, 256...) only appends zero rows, because the row width stays
    // atlasW_, so glyphs already placed keep their offsets.
    while (penY_ + g.height + 1 > atlasH_) {
        atlasH_ *= 2;
        coverage_.resize(static_cast<size_t>(atlasW_) * atlasH_, 0);
    }
    Glyph out;
    out.sx = penX_;
    out.sy = penY_;
    out.w = g.width;
    out.h = g.width > 0 ? g.height : 0;
    out.bearingX = g.bearingX;
    out.bearingY = g.bearingY;
    out.advance = g.advance;
    // The source stride is g.width, the rendered width.
    for (int y = 0; y < out.h; y++)
        for (int x = 0; x < out.w; x++)
            coverage_[static_cast<size_t>(penY_ + y) * atlasW_ + penX_ + x] =
                g.alpha[static_cast<size_t>(y) * g.width + x];
    // Advances the pen past the glyph plus a one-pixel gap.
    penX_ += out.w + 1;
    rowH_ = std::max(rowH_, out.h);
    glyphs_[cp] = out;
    // Marks the texture stale so the next Draw uploads the atlas again.
    dirty_ = true;
    return true;
}

const ImageFont::Glyph* ImageFont::Find(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return &it->second;
    // After a successful AddGlyph the entry exists, so the operator[] below only looks it up.
    if (missing_.count(cp) || !AddGlyph(cp)) return nullptr;
    return &glyphs_[cp];
}

int ImageFont::Width(const std::string& utf8) const {
    // Find may add glyphs to the atlas, which changes only the cache state that later measuring
    // and drawing share.
    auto* self = const_cast<ImageFont*>(this); // glyphs are added on demand
    int w = 0;
    char32_t prev = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        const Glyph* g = self->Find(cp);
        if (!g) continue;
        // prev is kept across skipped characters, so kerning pairs the last two characters that
        // the font has.
        if (prev) w += face_->Kerning(prev, cp);
        w += g->advance;
        prev = cp;
    }
    return w;
}

void ImageFont::Draw(Display& d, const std::string& utf8, float x, float y) {
    auto text = DecodeUtf8(utf8);
    // Adding every glyph first means one upload covers the whole text before any quad is drawn.
    for (char32_t cp : text)
        Find(cp);
    // owner_ is compared by address: a texture made for another display is replaced.
    if (dirty_ || !texture_ || owner_ != &d) {
        Pixmap atlas(atlasW_, atlasH_);
        for (size_t i = 0; i < coverage_.size(); i++) {
            std::uint8_t* p = atlas.rgba.data() + i * 4;
            // White colour with coverage as alpha lets the display's colour tint the text.
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage_[i];
        }
        texture_ = d.CreateTexture(atlas, smooth_ ? imageflags::Filtered : 0);
        owner_ = &d;
        dirty_ = false;
    }
    if (!texture_) return;
    // Every glyph is placed relative to the text's top-left corner, so scale and rotation act on the
    // text as a whole.
    int pen = 0;
    char32_t prev = 0;
    for (char32_t cp : text) {
        const Glyph* g = Find(cp);
        if (!g) continue;
        if (prev) pen += face_->Kerning(prev, cp);
        // Empty glyphs, such as spaces or ones too wide for the atlas, only move the pen.
        if (g->w > 0 && g->h > 0) {
            // The offsets are the negatives of the glyph's place from the text's corner: pen 10,
            // bearingX 1, ascender 12 and bearingY 9 give hx -11, hy -3.
            float hx = -static_cast<float>(pen + g->bearingX);
            float hy = -static_cast<float>(ascender_ - g->bearingY);
            d.DrawTexture(*texture_, g->sx, g->sy, g->w, g->h, x, y, hx, hy);
        }
        pen += g->advance;
        prev = cp;
    }
}

void ImageFont::SetCurrent(std::shared_ptr<ImageFont> font) {
    CurrentFont() = std::move(font);
}

const std::shared_ptr<ImageFont>& ImageFont::Current() {
    return CurrentFont();
}

void ImageFont::DrawText(const std::string& utf8, float x, float y) {
    if (!HasServices()) return;
    auto& d = Services().display();
    if (CurrentFont())
        CurrentFont()->Draw(d, utf8, x, y);
    else
        d.DrawDefaultText(utf8, x, y);
}

int ImageFont::TextWidth(const std::string& utf8) {
    if (CurrentFont()) return CurrentFont()->Width(utf8);
    return HasServices() ? Services().display().DefaultTextWidth(utf8) : 0;
}

int ImageFont::TextHeight(const std::string&) {
    if (CurrentFont()) return CurrentFont()->Height();
    // The text is ignored; 12 is returned only when no platform services exist.
    return HasServices() ? Services().display().DefaultTextHeight() : 12;
}

} // namespace platform
