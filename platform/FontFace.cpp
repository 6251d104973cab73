#include "platform/FontFace.h"

#include "platform/FreeTypeFontFace.h"

namespace platform {

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int pixelSize, bool smooth,
                                         std::string* error) {
    return FreeTypeFontFace::Open(path, pixelSize, smooth, error);
}

} // namespace platform
