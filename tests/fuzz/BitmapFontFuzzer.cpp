// Feeds arbitrary bytes to the bitmap-font description reader, and checks that a description it accepts
// keeps every glyph inside its texture and measures text without harm.
#include "ui/TBitmapFont.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBitmapFont font;
    std::string error;
    if (!font.ReadDescription(std::string(reinterpret_cast<const char*>(data), size), &error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (font.NumChars <= 0 || !(font.ScaleFactor > 0) || !(font.TextureW >= 1) || !(font.TextureH >= 1))
        std::abort();
    for (int e = 0; e < TBitmapFont::kTableSize; e++) {
        if (font.xPos[e] < 0 || font.yPos[e] < 0 || font.xPos[e] + font.width[e] > 1 + 1e-9 ||
            font.yPos[e] + font.height[e] > 1 + 1e-9)
            std::abort();
    }
    const double w = font.StringWidth("Dustrunner \xE2\x82\xAC 100");
    const double h = font.StringHeight("ABCXYZ");
    if (!std::isfinite(w) || !std::isfinite(h)) std::abort();
    return 0;
}
