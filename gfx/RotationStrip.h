#pragma once

#include "platform/Pixmap.h"

// A picture turned into an animation strip of rotation frames, so that a spinning object is drawn by
// frame instead of by rotating its picture. Every frame is d by d pixels, d the picture's diagonal
// (scaled), so the picture fits at any angle; frame i shows it turned clockwise by i times 360 / frames
// degrees (whole degrees), frame 0 upright. Pixels are sampled from the nearest source pixel; what lies
// outside the picture stays transparent. The strip is frames * d wide and d high.
platform::Pixmap MakeRotationStrip(const platform::Pixmap& source, int frames, double scale = 1.0);
