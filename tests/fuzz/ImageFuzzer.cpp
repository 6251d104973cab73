// Feeds arbitrary bytes to the picture decoder the game loads its PNG and JPEG files with, and checks that
// a picture it accepts is whole and within the size the game takes.
#include "platform/ImageCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Pixmap picture;
    std::string error;
    if (!platform::DecodeImage(data, size, picture, &error)) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 4096 || picture.height > 4096)
        std::abort();
    if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) std::abort();
    return 0;
}
