#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Pixmap;
struct PcmSound;

// Decodes the picture or sound files that a loader is about to load, in the order it will ask for them,
// on a second thread while the loader's own thread makes textures and draws. The loader then loads as
// usual (LoadImageFile, LoadSoundFile): a file named here is taken from the work done ahead, in the order
// asked, with the same pixels, samples and errors a plain load gives. While it waits for a file still
// being decoded, the asking thread decodes a later one itself, so both processors work. Only one is
// active at a time; destroying it waits for the file in hand and drops what nobody asked for.
class DecodeAhead {
public:
    enum class Kind { Pictures, Sounds };
    DecodeAhead(Kind kind, const std::vector<std::string>& paths);
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    struct Work;

private:
    std::shared_ptr<Work> work_;
};

// For the codecs. When the active DecodeAhead holds the file (a resolved path), its result: true with
// `ok`, the pixels or samples and the error set; false when it does not hold the file (decode it as
// usual).
bool TakeDecodedPicture(const std::string& path, bool& ok, Pixmap& out, std::string* error);
bool TakeDecodedSound(const std::string& path, bool& ok, PcmSound& out, std::string* error);

// The plain loads of a path already resolved (the resolver is not shared between threads).
bool LoadResolvedImageFile(const std::string& path, Pixmap& out, std::string* error);
bool LoadResolvedSoundFile(const std::string& path, PcmSound& out, std::string* error);

} // namespace platform
