#pragma once

namespace platform {

// Where the logical screen lands in a window's drawable area: scaled as large as fits, aspect kept, centred,
// with bars on the two sides (or above and below) that it leaves free.
struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0; // in drawable pixels

    // The letterbox of a logicalW x logicalH picture in a drawable of drawableW x drawableH pixels.
    static Letterbox Fit(int drawableW, int drawableH, int logicalW, int logicalH);

    bool operator==(const Letterbox& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    bool operator!=(const Letterbox& o) const { return !(*this == o); }

    // A point of the window (in the window system's coordinates, which may differ from drawable pixels
    // by pixelsPerPoint) to the logical pixel under it; points on the bars map outside the logical screen.
    void ToLogical(double wx, double wy, double pixelsPerPointX, double pixelsPerPointY, int logicalW,
                   int logicalH, int& lx, int& ly) const;
    // A logical pixel's centre to the window point over it.
    void ToWindow(int lx, int ly, double pixelsPerPointX, double pixelsPerPointY, int logicalW, int logicalH,
                  int& wx, int& wy) const;
};

} // namespace platform
