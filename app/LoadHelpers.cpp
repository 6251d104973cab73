#include "app/LoadHelpers.h"

#include "app/IniHelpers.h"
#include "app/ReportError.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSample.h"
#include "platform/FileAccess.h"
#include "platform/Image.h"
#include "platform/Platform.h"

std::shared_ptr<platform::Image> LoadImageOrFail(const std::string& path, int flags) {
    auto img = platform::Image::Load(path, flags);
    if (!img) ReportError("Error loading bitmap " + path, 1);
    return img;
}

std::shared_ptr<platform::Image> LoadAnimImageOrFail(const std::string& path, int cellWidth, int cellHeight,
                                                     int first, int count, int flags) {
    std::string why;
    auto img = platform::Image::LoadAnim(path, cellWidth, cellHeight, first, count, flags, &why);
    if (!img) ReportError("Error loading anim bitmap " + path, 1, why);
    return img;
}

std::shared_ptr<platform::AudioSample> LoadSoundOrFail(const std::string& path, int flags) {
    auto sample = platform::Services().audio().LoadSample(path, flags);
    if (!sample) ReportError("Error loading sample " + path, 1);
    return sample;
}

std::string OpenFileOrFail(const std::string& path) {
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes)) ReportError("Error loading file " + path, 1);
    return bytes;
}

int FileExists(const std::string& path) {
    return platform::FileExists(path) ? 1 : 0;
}

void CheckHeader(const std::string& name, const std::string& line) {
    if (UpperCase(line) != "[" + UpperCase(name) + "]") ReportError("[" + name + "] header hot found", 1);
}
