/*
 * Builds one-bit masks from the alpha of image frames, caches them by image and frame, and tests
 * two placed masks for overlap. A placement maps mask coordinates to the screen: subtract the
 * handle, scale, rotate, add the position. Bounds pushes the solid box forward through this map.
 * CoversWith pulls a screen pixel's centre back through the inverse to look up a bit. Overlap
 * intersects the two screen boxes and tests pixels in that intersection against both masks until
 * one is solid in both.
 */
#include "platform/CollisionMask.h"

#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Masks of every image frame asked for so far; an entry goes when its image has gone.
using MaskCache = std::map<std::weak_ptr<Image>, std::vector<std::shared_ptr<CollisionMask>>,
                           std::owner_less<std::weak_ptr<Image>>>;
MaskCache& Cache() {
    static MaskCache cache;
    return cache;
}
void DropExpired(MaskCache& cache) {
    for (auto it = cache.begin(); it != cache.end();)
        it = it->first.expired() ? cache.erase(it) : std::next(it);
}
} // namespace

std::shared_ptr<CollisionMask> CollisionMask::FromPixels(const Pixmap& pixels, int sx, int sy, int w, int h) {
    std::shared_ptr<CollisionMask> m(new CollisionMask());
    m->width_ = std::max(w, 0);
    m->height_ = std::max(h, 0);
    // Each row is padded to whole 64-bit words: a width of 100 takes 2 words per row.
    m->words_ = (static_cast<std::size_t>(m->width_) + 63) / 64;
    m->bits_.assign(m->words_ * static_cast<std::size_t>(m->height_), 0);
    // Left and top start at the far edges so that the first solid pixel lowers them.
    m->solidLeft_ = m->width_;
    m->solidTop_ = m->height_;
    for (int y = 0; y < m->height_; y++) {
        int py = sy + y;
        if (py < 0 || py >= pixels.height) continue;
        for (int x = 0; x < m->width_; x++) {
            int px = sx + x;
            // Source pixels outside the pixmap count as empty; any nonzero alpha counts as solid.
            if (px < 0 || px >= pixels.width || pixels.At(px, py)[3] == 0) continue;
            m->bits_[static_cast<std::size_t>(y) * m->words_ + static_cast<std::size_t>(x) / 64] |=
                std::uint64_t{1} << (x % 64);
            m->solidCount_++;
            m->solidLeft_ = std::min(m->solidLeft_, x);
            m->solidTop_ = std::min(m->solidTop_, y);
            // Right and bottom are exclusive: a single solid pixel at x = 3 gives left 3 and right
            // 4.
            m->solidRight_ = std::max(m->solidRight_, x + 1);
            m->solidBottom_ = std::max(m->solidBottom_, y + 1);
        }
    }
    return m;
}

std::shared_ptr<CollisionMask> CollisionMask::ForImage(const std::shared_ptr<Image>& image, int frame) {
    if (!image || image->Frames() <= 0) return nullptr;
    // An out-of-range frame is clamped to the first or last frame.
    frame = std::clamp(frame, 0, image->Frames() - 1);
    auto& cache = Cache();
    auto it = cache.find(image);
    if (it == cache.end()) {
        // New images arrive rarely (loading); that is the moment to forget the masks of images gone.
        DropExpired(cache);
        // One empty slot per frame; each mask is built on its first request.
        it = cache.emplace(image, std::vector<std::shared_ptr<CollisionMask>>(image->Frames())).first;
    }
    auto& slot = it->second[static_cast<std::size_t>(frame)];
    if (!slot) {
        int ox = 0, oy = 0;
        image->FrameOrigin(frame, ox, oy);
        // The mask covers one frame's width and height, starting at that frame's origin within the
        // image's pixels.
        slot = FromPixels(image->Pixels(), ox, oy, image->Width(), image->Height());
    }
    return slot;
}

CollisionMask::Placement CollisionMask::PlaceImage(const Image& image, float x, float y, float scaleX,
                                                   float scaleY, float rotation) {
    Placement p;
    p.x = x;
    p.y = y;
    p.handleX = image.HandleX();
    p.handleY = image.HandleY();
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    p.rotation = rotation;
    return p;
}

bool CollisionMask::MakeInverse(const Placement& at, Inverse& inv) {
    // Zero scale has no inverse, and non-finite values would corrupt the box. Either one makes the
    // placement collide with nothing.
    if (at.scaleX == 0 || at.scaleY == 0 || !std::isfinite(at.scaleX) || !std::isfinite(at.scaleY) ||
        !std::isfinite(at.rotation) || !std::isfinite(at.x) || !std::isfinite(at.y))
        return false;
    double a = at.rotation * kDegToRad;
    inv.c = std::cos(a);
    inv.s = std::sin(a);
    inv.isx = 1.0 / at.scaleX;
    inv.isy = 1.0 / at.scaleY;
    return true;
}

bool CollisionMask::Bounds(const Placement& at, int& left, int& top, int& right, int& bottom) const {
    Inverse inv;
    if (solidCount_ == 0 || !MakeInverse(at, inv)) return false;
    // Forward: screen = position + R * S * (mask - handle), for the corners of the solid box.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double xs[2] = {static_cast<double>(solidLeft_), static_cast<double>(solidRight_)};
    const double ys[2] = {static_cast<double>(solidTop_), static_cast<double>(solidBottom_)};
    for (double mx : xs) {
        for (double my : ys) {
            // Example: with handle (8,8), scale 2, no rotation and position (100,50), mask corner
            // (0,0) maps to (84,34).
            double lx = (mx - at.handleX) * at.scaleX, ly = (my - at.handleY) * at.scaleY;
            double sx = at.x + lx * inv.c - ly * inv.s;
            double sy = at.y + lx * inv.s + ly * inv.c;
            minX = std::min(minX, sx);
            maxX = std::max(maxX, sx);
            minY = std::min(minY, sy);
            maxY = std::max(maxY, sy);
        }
    }
    // Keep the box within a range that whole-pixel arithmetic can walk.
    constexpr double kLimit = 1 << 24;
    // A box lying wholly beyond plus or minus 2^24 collides with nothing. Otherwise the box is
    // clipped to that range before it is converted to int.
    if (maxX < -kLimit || maxY < -kLimit || minX > kLimit || minY > kLimit) return false;
    left = static_cast<int>(std::floor(std::max(minX, -kLimit)));
    top = static_cast<int>(std::floor(std::max(minY, -kLimit)));
    // One column and row of slack beyond the rounded-up edge, so the exclusive bound never cuts
    // off the last pixel.
    right = static_cast<int>(std::ceil(std::min(maxX, kLimit))) + 1;
    bottom = static_cast<int>(std::ceil(std::min(maxY, kLimit))) + 1;
    return true;
}

bool CollisionMask::CoversWith(const Placement& at, const Inverse& inv, int px, int py) const {
    double dx = px + 0.5 - at.x, dy = py + 0.5 - at.y;
    // Undo the rotation (turn anticlockwise), then the scale.
    double lx = (dx * inv.c + dy * inv.s) * inv.isx + at.handleX;
    double ly = (-dx * inv.s + dy * inv.c) * inv.isy + at.handleY;
    // The range check comes before the int cast, so small negative coordinates are not truncated
    // to 0.
    if (lx < 0 || ly < 0 || lx >= width_ || ly >= height_) return false;
    return Solid(static_cast<int>(lx), static_cast<int>(ly));
}

bool CollisionMask::CoversScreenPixel(const Placement& at, int px, int py) const {
    Inverse inv;
    // A placement that cannot be inverted covers no pixel.
    return MakeInverse(at, inv) && CoversWith(at, inv, px, py);
}

bool CollisionMask::Overlap(const CollisionMask& a, const Placement& pa, const CollisionMask& b,
                            const Placement& pb) {
    int al, at, ar, ab, bl, bt, br, bb;
    if (!a.Bounds(pa, al, at, ar, ab) || !b.Bounds(pb, bl, bt, br, bb)) return false;
    int left = std::max(al, bl), top = std::max(at, bt), right = std::min(ar, br), bottom = std::min(ab, bb);
    // Disjoint boxes end the test before any per-pixel work.
    if (left >= right || top >= bottom) return false;
    Inverse ia, ib;
    // Both inverses succeed here, because Bounds has already accepted the same placements.
    MakeInverse(pa, ia);
    MakeInverse(pb, ib);
    // The scan stops at the first pixel solid in both masks; a miss costs one test per pixel of
    // the intersection.
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++)
            if (a.CoversWith(pa, ia, x, y) && b.CoversWith(pb, ib, x, y)) return true;
    return false;
}

} // namespace platform
