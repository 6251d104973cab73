#include "platform/FreeTypeLibrary.h"

#include <new>

namespace platform {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Acquire(std::string* error) {
    // Only a weak reference is kept here: the faces own the library.
    static std::weak_ptr<FreeTypeLibrary> shared;
    if (std::shared_ptr<FreeTypeLibrary> existing = shared.lock()) return existing;

    FT_Library handle = nullptr;
    if (FT_Init_FreeType(&handle) != 0) {
        if (error) *error = "FreeType could not start";
        return nullptr;
    }
    std::unique_ptr<FreeTypeLibrary> owner(new (std::nothrow) FreeTypeLibrary(handle));
    if (!owner) FT_Done_FreeType(handle);
    std::shared_ptr<FreeTypeLibrary> library;
    try {
        if (owner) library = std::move(owner); // on failure owner keeps the handle and releases it
    } catch (const std::bad_alloc&) {
    }
    if (!library) {
        if (error) *error = "out of memory";
        return nullptr;
    }
    shared = library;
    return library;
}

FreeTypeLibrary::~FreeTypeLibrary() {
    FT_Done_FreeType(library_);
}

} // namespace platform
