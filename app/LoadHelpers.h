#pragma once

#include <memory>
#include <string>

namespace platform {
class AudioSample;
class Image;
} // namespace platform

// Loaders that turn a missing or unreadable file into a fatal error (ReportError): the helper's text and
// the path, then ": " and the reason ("Error loading bitmap Data/graphics/sign.png: PNG: ...").
std::shared_ptr<platform::Image> LoadImageOrFail(const std::string& path, int flags);
std::shared_ptr<platform::Image> LoadAnimImageOrFail(const std::string& path, int cellWidth, int cellHeight,
                                                     int first, int count, int flags);
// A sample loaded with the platform's sound flags (platform::kSoundLoop ...).
std::shared_ptr<platform::AudioSample> LoadSoundOrFail(const std::string& path, int flags);
// The whole contents of a file opened for reading.
std::string OpenFileOrFail(const std::string& path);
// The message of a failed load: text + path, and ": " + why when a reason is known.
std::string LoadFailure(const std::string& text, const std::string& path, const std::string& why);
// 1 when the path names an existing file or folder.
int FileExists(const std::string& path);
// Fatal "[name] header hot found" when line is not "[" + name + "]" (case ignored).
void CheckHeader(const std::string& name, const std::string& line);
