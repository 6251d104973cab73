#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Image;
struct Pixmap;

// The opaque pixels of one image frame as a bit mask, for pixel-exact overlap tests. A mask is placed on
// the screen the way the display draws the frame: the handle lands on (x, y), the frame is scaled about it
// and then turned clockwise by the rotation about it.
class CollisionMask {
public:
    struct Placement {
        float x = 0, y = 0;
        float handleX = 0, handleY = 0;
        float scaleX = 1, scaleY = 1;
        float rotation = 0; // degrees, clockwise on screen
    };

    // The mask of a rectangle of a picture; a pixel is solid when its alpha is not 0.
    static std::shared_ptr<CollisionMask> FromPixels(const Pixmap& pixels, int sx, int sy, int w, int h);
    // The mask of one frame of an image (clamped to its frames). Masks are made once per image and frame
    // and kept while the image lives.
    static std::shared_ptr<CollisionMask> ForImage(const std::shared_ptr<Image>& image, int frame);
    // A placement of an image frame's mask with the image's handle.
    static Placement PlaceImage(const Image& image, float x, float y, float scaleX = 1, float scaleY = 1,
                                float rotation = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    long SolidPixels() const { return solidCount_; }
    bool Solid(int px, int py) const {
        if (px < 0 || py < 0 || px >= width_ || py >= height_) return false;
        return (bits_[static_cast<std::size_t>(py) * words_ + static_cast<std::size_t>(px) / 64] >>
                (px % 64)) &
               1u;
    }

    // The screen rectangle (whole pixels, right and bottom exclusive) that the placed mask can cover;
    // false when it covers nothing (no solid pixel or a zero scale).
    bool Bounds(const Placement& at, int& left, int& top, int& right, int& bottom) const;
    // Whether the screen pixel (px, py) is covered: its centre is mapped back into the mask.
    bool CoversScreenPixel(const Placement& at, int px, int py) const;

    // Whether two placed masks cover at least one common screen pixel.
    static bool Overlap(const CollisionMask& a, const Placement& pa, const CollisionMask& b,
                        const Placement& pb);

private:
    CollisionMask() = default;
    // Screen to mask: the inverse rotation and scale.
    struct Inverse {
        double c = 1, s = 0, isx = 1, isy = 1;
    };
    static bool MakeInverse(const Placement& at, Inverse& inv);
    bool CoversWith(const Placement& at, const Inverse& inv, int px, int py) const;

    int width_ = 0, height_ = 0;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> bits_;
    long solidCount_ = 0;
    // The solid pixels' bounding box within the mask (right and bottom exclusive).
    int solidLeft_ = 0, solidTop_ = 0, solidRight_ = 0, solidBottom_ = 0;
};

} // namespace platform
