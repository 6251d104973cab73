/*
 * Keeps the shared list of loaded images and builds each load's path from the bank folder and
 * default extension. It finds images by upper-cased name with a linear scan that returns the first
 * match. Memory totals add up each image's own estimate and report kilobytes.
 */
#include "gfx/TImageBank.h"

#include "app/IniHelpers.h"
#include "app/ReportError.h"
#include "app/TextHelpers.h"

std::shared_ptr<TImageBank> ImageBank;

namespace {
// The extension of the file part of a path, with its dot ("" when none).
std::string ExtensionOf(const std::string& file) {
    auto slash = file.find_last_of("/\\");
    auto dot = file.find_last_of('.');
    // A dot inside a folder name, as in "dir.v/file", is not taken as an extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return file.substr(dot);
}
} // namespace

void TImageBank::SetPath(const std::string& path) {
    Path = EnsureSlash(path);
}

std::string TImageBank::FileFor(const std::string& file) const {
    std::string ext = ExtensionOf(file);
    // "tiles.jpg" keeps .jpg, while "tiles" gets Ext, giving Path + "tiles.png" by default.
    std::string base = file.substr(0, file.size() - ext.size());
    return Path + base + (ext.empty() ? Ext : ext);
}

std::shared_ptr<TGameImage> TImageBank::Load(const std::string& file, const std::string& label, int flags,
                                             int midhandle) {
    auto img = std::make_shared<TGameImage>();
    img->Load(FileFor(file), flags, midhandle);
    AddLast(img);
    // The label replaces the name taken from the file after loading, so Find then matches the
    // label, not the file name.
    if (!label.empty()) img->name = UpperCase(label);
    return img;
}

std::shared_ptr<TGameImage> TImageBank::LoadNoMid(const std::string& file, const std::string& label,
                                                  int flags) {
    return Load(file, label, flags, 0);
}

std::shared_ptr<TGameImage> TImageBank::LoadAnim(const std::string& file, int cellWidth, int cellHeight,
                                                 int firstCell, int cellCount, int flags, int midhandle) {
    auto img = std::make_shared<TGameImage>();
    // Any midhandle other than 1, such as 2 or -1, leaves the strip anchored at its top-left
    // corner.
    img->LoadAnim(AnimFileFor(file), cellWidth, cellHeight, firstCell, cellCount, flags,
                  midhandle == 1 ? 1 : 0);
    AddLast(img);
    return img;
}

std::shared_ptr<TGameImage> TImageBank::Lookup(const std::string& name) {
    std::string key = UpperCase(name);
    for (const auto& img : Items())
        if (img->name == key) return img;
    return nullptr;
}

std::shared_ptr<TGameImage> TImageBank::Find(const std::string& name) {
    auto img = Lookup(name);
    // Only a missing name is reported; while ReportMissingAssets is not 1 a missing name returns
    // null quietly.
    if (!img && ReportMissingAssets == 1)
        ReportError("Image '" + UpperCase(name) + "' was not found in the ImageBank", 1);
    return img;
}

std::shared_ptr<platform::Image> TImageBank::FindTImage(const std::string& name) {
    auto img = Lookup(name);
    return img ? img->image : nullptr;
}

long TImageBank::CalcRAM() {
    long total = 0;
    ForEach([&](const std::shared_ptr<TGameImage>& i) { total += i->CalcRAM(); });
    // Integer division drops the remainder, so 1500 bytes report as 1.
    return total / 1024;
}

long TImageBank::CalcVRAM() {
    long total = 0;
    ForEach([&](const std::shared_ptr<TGameImage>& i) { total += i->CalcVRAM(); });
    return total / 1024;
}

void TImageBank::Precache() {
    ForEach([](const std::shared_ptr<TGameImage>& i) { i->Precache(); });
}
