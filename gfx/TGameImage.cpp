/*
 * Loads one picture or animation strip through the platform image layer, names it after its file,
 * and caches its size and half-size. It anchors the picture at its centre or its top-left corner
 * and estimates the memory its pixels take. Create loads centred and then applies the requested
 * handle, so the last MidHandle call decides the anchor.
 */
#include "gfx/TGameImage.h"

#include "app/IniHelpers.h"
#include "app/LoadHelpers.h"
#include "app/NumericHelpers.h"
#include "platform/Image.h"
#include "platform/Platform.h"

std::string ImageNameFromPath(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    if (dot != std::string::npos) file.resize(dot);
    return UpperCase(file);
}

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int midhandle) {
    auto img = std::make_shared<TGameImage>();
    img->Load(path, flags, 1);
    img->MidHandle(midhandle);
    return img;
}

void TGameImage::Load(const std::string& path, int flags, int midhandle) {
    name = ImageNameFromPath(path);
    image = LoadImageOrFail(path, flags);
    GetSize();
    MidHandle(midhandle);
}

void TGameImage::LoadAnim(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                          int cellCount, int flags, int midhandle) {
    name = ImageNameFromPath(path);
    image = LoadAnimImageOrFail(path, cellWidth, cellHeight, firstCell, cellCount, flags);
    GetSize();
    MidHandle(midhandle);
}

void TGameImage::GetSize() {
    if (!image) return;
    w = image->Width();
    h = image->Height();
    // Halving is done on integers before conversion, so a width of 7 gives w2 3, not 3.5.
    w2 = static_cast<float>(w / 2);
    h2 = static_cast<float>(h / 2);
}

void TGameImage::MidHandle(int flag) {
    if (flag != 0) {
        if (image) image->MidHandle();
        midhandled = 1;
    } else {
        if (image) image->SetHandle(0, 0);
        midhandled = 0;
    }
}

int TGameImage::Frames() const {
    return image ? image->Frames() : 0;
}

long TGameImage::CalcRAM() const {
    // Four bytes per pixel for every frame, e.g. 100 by 50 with 2 frames is 40000 bytes.
    return static_cast<long>(w) * 4 * h * Frames();
}

long TGameImage::CalcVRAM() const {
    // Each side is first passed through NextPowerOfTwo, so a 100 by 50 picture counts as 128 by
    // 64.
    return static_cast<long>(NextPowerOfTwo(w)) * 4 * NextPowerOfTwo(h) * Frames();
}

void TGameImage::Precache() {
    if (image) image->Prepare(platform::Services().display());
}
