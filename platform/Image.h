#pragma once

#include "platform/Pixmap.h"
#include "platform/Texture.h"

#include <memory>
#include <string>

namespace platform {

class Display;

// A loaded picture with one or more frames (an animation strip is cut into cells of equal size, read
// left to right and top to bottom) and a drawing handle. The texture is made on first use or by Prepare.
// A picture loaded from a file is held once: once its texture exists, the decoded pixels are let go, and
// read from the file again on the rare occasions they are wanted (collision masks, another display).
class Image {
public:
    // flags: image flags passed through to the display; -1 selects the default (filtered).
    // Return nullptr and set *error on a missing, truncated or corrupt file.
    static std::shared_ptr<Image> Load(const std::string& path, int flags, std::string* error = nullptr);
    // The cells firstCell .. firstCell + cellCount - 1 of the picture. Cells that do not fit the picture
    // are an error.
    static std::shared_ptr<Image> LoadAnim(const std::string& path, int cellWidth, int cellHeight,
                                           int firstCell, int cellCount, int flags,
                                           std::string* error = nullptr);
    static std::shared_ptr<Image> FromPixmap(Pixmap pixels, int cellWidth, int cellHeight, int firstCell,
                                             int cellCount, int flags, std::string* error = nullptr);

    int Width() const { return cellW_; }
    int Height() const { return cellH_; }
    int Frames() const { return count_; }
    int Flags() const { return flags_; }
    // The decoded pixels (read again from the file when they were let go; empty when that fails).
    const Pixmap& Pixels();
    // Whether the decoded pixels are held in memory now.
    bool HoldsPixels() const { return !pixels_.Empty(); }

    void SetHandle(float x, float y) {
        handleX_ = x;
        handleY_ = y;
    }
    void MidHandle() { SetHandle(cellW_ / 2.0f, cellH_ / 2.0f); }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }

    // Uploads the picture as a texture now; false when the display cannot take it.
    bool Prepare(Display& d);
    // Draws a frame (clamped to the frames held) with its handle at (x, y) under the current state.
    void Draw(Display& d, float x, float y, int frame);
    // Draws the part (sx, sy, sw, sh) of a frame with its top-left corner at (x, y); the part is cut to
    // the frame.
    void DrawPart(Display& d, float x, float y, int sx, int sy, int sw, int sh, int frame);
    // The top-left corner of a frame (clamped to the frames held) in Pixels(); false without frames.
    bool FrameOrigin(int frame, int& x, int& y) const { return CellOrigin(frame, x, y); }

private:
    Image() = default;
    bool CellOrigin(int frame, int& x, int& y) const;

    Pixmap pixels_;
    std::string source_; // the file the pixels came from ("" when made in memory)
    int sheetW_ = 0, sheetH_ = 0;
    int cellW_ = 0, cellH_ = 0, first_ = 0, count_ = 0, flags_ = 0;
    float handleX_ = 0, handleY_ = 0;
    std::shared_ptr<Texture> texture_;
    const Display* owner_ = nullptr;
};

} // namespace platform
