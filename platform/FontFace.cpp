#include "platform/FontFace.h"
#include "platform/PathResolver.h"

#include "platform/FreeTypeFontFace.h"

namespace platform {

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int pixelSize, bool smooth,
                                         std::string* error) {
    // Data paths are matched without regard to letter case.
    return FreeTypeFontFace::Open(Paths().Resolve(path), pixelSize, smooth, error);
}

} // namespace platform
