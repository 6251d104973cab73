/*
 * Builds drawable pictures from decoded pixels and draws their frames through a Display. Load and
 * LoadAnim decode a file and hand the pixels to FromPixmap, which checks the cell layout; the
 * resolved path is kept so Pixels can decode it again after Prepare has uploaded a texture and
 * dropped the pixels. Draw and DrawPart find the frame's cell with CellOrigin before drawing that
 * part of the texture.
 */
#include "platform/Image.h"

#include "platform/Display.h"
#include "platform/ImageCodec.h"
#include "platform/PathResolver.h"

#include <algorithm>

namespace platform {

namespace {
int EffectiveFlags(int flags) {
    return flags == -1 ? imageflags::Filtered : flags;
}
} // namespace

std::shared_ptr<Image> Image::Load(const std::string& path, int flags, std::string* error) {
    Pixmap p;
    std::string resolved = Paths().Resolve(path);
    if (!LoadImageFile(resolved, p, error)) return nullptr;
    int w = p.width, h = p.height;
    // A whole picture is one cell the size of the sheet: first cell 0, one frame.
    auto img = FromPixmap(std::move(p), w, h, 0, 1, flags, error);
    if (img) img->source_ = resolved;
    return img;
}

std::shared_ptr<Image> Image::LoadAnim(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                                       int cellCount, int flags, std::string* error) {
    Pixmap p;
    std::string resolved = Paths().Resolve(path);
    if (!LoadImageFile(resolved, p, error)) return nullptr;
    auto img = FromPixmap(std::move(p), cellWidth, cellHeight, firstCell, cellCount, flags, error);
    if (img) img->source_ = resolved;
    return img;
}

std::shared_ptr<Image> Image::FromPixmap(Pixmap pixels, int cellWidth, int cellHeight, int firstCell,
                                         int cellCount, int flags, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Image> {
        if (error) *error = why;
        return nullptr;
    };
    if (pixels.Empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
        return fail("the picture holds no pixels");
    if (cellWidth <= 0 || cellHeight <= 0 || cellCount <= 0 || firstCell < 0)
        return fail("cells of " + std::to_string(cellWidth) + "x" + std::to_string(cellHeight) +
                    " are not a valid animation layout");
    if (cellWidth > pixels.width || cellHeight > pixels.height)
        return fail("cells of " + std::to_string(cellWidth) + "x" + std::to_string(cellHeight) +
                    " are larger than the picture of " + std::to_string(pixels.width) + "x" +
                    std::to_string(pixels.height));
    // Only whole cells count and edge pixels are left unused: a 100 x 64 sheet in 32 x 32 cells
    // has 3 across and 2 down, so cells 4 to 6 are refused as 7 > 6.
    long across = pixels.width / cellWidth, down = pixels.height / cellHeight;
    if (static_cast<long>(firstCell) + cellCount > across * down)
        return fail("cells " + std::to_string(firstCell) + " to " +
                    std::to_string(firstCell + cellCount - 1) + " do not fit the picture of " +
                    std::to_string(across * down) + " cells");
    // The constructor is private, so make_shared cannot reach it.
    auto img = std::shared_ptr<Image>(new Image());
    img->sheetW_ = pixels.width;
    img->sheetH_ = pixels.height;
    img->pixels_ = std::move(pixels);
    img->cellW_ = cellWidth;
    img->cellH_ = cellHeight;
    img->first_ = firstCell;
    img->count_ = cellCount;
    img->flags_ = flags;
    return img;
}

bool Image::CellOrigin(int frame, int& x, int& y) const {
    if (count_ <= 0) return false;
    // Out-of-range frames are clamped: with 3 frames, frame 7 draws frame 2.
    frame = std::clamp(frame, 0, count_ - 1);
    int across = sheetW_ / cellW_;
    int cell = first_ + frame;
    // Cells run left to right then top to bottom from first_: with 3 across, cell 4 starts one
    // cell right and one cell down.
    x = (cell % across) * cellW_;
    y = (cell / across) * cellH_;
    return true;
}

const Pixmap& Image::Pixels() {
    // Only file-backed pictures are reloaded; a file whose size changed leaves the pixels empty.
    if (pixels_.Empty() && !source_.empty()) {
        Pixmap p;
        // The file gave these pixels once; a file changed since is only used when it still fits.
        if (LoadImageFile(source_, p, nullptr) && p.width == sheetW_ && p.height == sheetH_)
            pixels_ = std::move(p);
    }
    return pixels_;
}

bool Image::Prepare(Display& d) {
    // A texture serves only the display that made it; another display gets its own.
    if (texture_ && owner_ == &d) return true;
    texture_ = d.CreateTexture(Pixels(), EffectiveFlags(flags_));
    owner_ = &d;
    // The texture holds the picture now; the file can give the pixels again.
    if (texture_ && !source_.empty()) pixels_ = Pixmap();
    return texture_ != nullptr;
}

void Image::Draw(Display& d, float x, float y, int frame) {
    int sx = 0, sy = 0;
    if (!CellOrigin(frame, sx, sy) || !Prepare(d)) return;
    d.DrawTexture(*texture_, sx, sy, cellW_, cellH_, x, y, handleX_, handleY_);
}

void Image::DrawPart(Display& d, float x, float y, int sx, int sy, int sw, int sh, int frame) {
    int cx = 0, cy = 0;
    if (!CellOrigin(frame, cx, cy) || !Prepare(d)) return;
    // The part is cut to the cell: sx -5 and sw 20 in a cell 10 wide covers columns 0 to 10, drawn
    // 5 pixels right of x, with the handle ignored.
    int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    int x1 = std::min(sx + sw, cellW_), y1 = std::min(sy + sh, cellH_);
    if (x1 <= x0 || y1 <= y0) return;
    d.DrawTexture(*texture_, cx + x0, cy + y0, x1 - x0, y1 - y0, x + (x0 - sx), y + (y0 - sy), 0, 0);
}

} // namespace platform
