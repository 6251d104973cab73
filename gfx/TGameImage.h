#pragma once

#include <memory>
#include <string>

namespace platform {
class Image;
}

// One loaded image (single or animation strip) with its bank name and size.
class TGameImage {
public:
    std::string name;
    std::shared_ptr<platform::Image> image;
    int w = 0, h = 0;
    float w2 = 0, h2 = 0;
    int midhandled = 0;
    int tag = 0;

    virtual ~TGameImage() = default;

    static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int midhandle);
    // Loads the image; a file that cannot be loaded is fatal ("Error loading bitmap " + path).
    virtual void Load(const std::string& path, int flags, int midhandle);
    // Loads an animation strip; fatal "Error loading anim bitmap " + path when it cannot be loaded or
    // the cells do not fit the picture.
    virtual void LoadAnim(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                          int cellCount, int flags, int midhandle);
    virtual void GetSize();
    virtual void MidHandle(int flag);
    virtual long CalcRAM() const;
    virtual long CalcVRAM() const;
    virtual void Precache();
    int Frames() const;
};

// The file name of a path without folder ('/' or '\') and extension, upper-cased.
std::string ImageNameFromPath(const std::string& path);
