/*
 * Wraps the platform's image, sample and file loaders so that a failure becomes a fatal
 * ReportError, with a message LoadFailure builds from a helper text, the path and the loader's
 * reason. Each loader passes a string to collect the reason, checks the result and returns it as
 * it came.
 */
#include "app/LoadHelpers.h"

#include "app/IniHelpers.h"
#include "app/ReportError.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSample.h"
#include "platform/FileAccess.h"
#include "platform/Image.h"
#include "platform/Platform.h"

// Every failure names the file and says why: the helper's text, the path, then the reason.
std::string LoadFailure(const std::string& text, const std::string& path, const std::string& why) {
    // Example: ("Error loading file ", "a.txt", "") gives "Error loading file a.txt"; with why
    // "denied" it gives "Error loading file a.txt: denied".
    return text + path + (why.empty() ? std::string() : ": " + why);
}

std::shared_ptr<platform::Image> LoadImageOrFail(const std::string& path, int flags) {
    std::string why;
    auto img = platform::Image::Load(path, flags, &why);
    // With fatal 1, ReportError throws on both of its paths (GameExit after the on-screen box,
    // ReportedError otherwise), so a null image never reaches the return.
    if (!img) ReportError(LoadFailure("Error loading bitmap ", path, why), 1);
    return img;
}

std::shared_ptr<platform::Image> LoadAnimImageOrFail(const std::string& path, int cellWidth, int cellHeight,
                                                     int first, int count, int flags) {
    std::string why;
    auto img = platform::Image::LoadAnim(path, cellWidth, cellHeight, first, count, flags, &why);
    if (!img) ReportError(LoadFailure("Error loading anim bitmap ", path, why), 1);
    return img;
}

std::shared_ptr<platform::AudioSample> LoadSoundOrFail(const std::string& path, int flags) {
    std::string why;
    auto sample = platform::Services().audio().LoadSample(path, flags, &why);
    if (!sample) ReportError(LoadFailure("Error loading sample ", path, why), 1);
    return sample;
}

std::string OpenFileOrFail(const std::string& path) {
    std::string bytes, why;
    if (!platform::ReadWholeFile(path, bytes, &why))
        ReportError(LoadFailure("Error loading file ", path, why), 1);
    return bytes;
}

int FileExists(const std::string& path) {
    return platform::FileExists(path) ? 1 : 0;
}

void CheckHeader(const std::string& name, const std::string& line) {
    // Both sides are upper-cased, so the line "[scores]" passes for the name "Scores"; any extra
    // character, such as a trailing space, fails.
    if (UpperCase(line) != "[" + UpperCase(name) + "]") ReportError("[" + name + "] header hot found", 1);
}
