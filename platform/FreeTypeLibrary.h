#pragma once

#include <memory>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

// The one FreeType library instance of the program. It is created when the first face asks for it
// and released after the last face holding it is gone, so no face can outlive it, whatever the
// order of destruction at exit. Not thread-safe: the game uses FreeType from one thread only.
class FreeTypeLibrary {
public:
    // Returns nullptr and sets *error when FreeType cannot start.
    static std::shared_ptr<FreeTypeLibrary> Acquire(std::string* error = nullptr);
    ~FreeTypeLibrary();

    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library Handle() const { return library_; }

private:
    explicit FreeTypeLibrary(FT_Library library) : library_(library) {}

    FT_Library library_;
};

} // namespace platform
