#pragma once

#include "platform/Pixmap.h"

#include <string>

namespace platform {

// Decodes a PNG or JPEG file (recognised by its contents, not its name) into RGBA.
// Returns false and sets *error (when given) on a missing, truncated or corrupt file; never throws.
bool LoadImageFile(const std::string& path, Pixmap& out, std::string* error = nullptr);

// Decodes PNG or JPEG bytes held in memory.
bool DecodeImage(const std::uint8_t* data, std::size_t size, Pixmap& out, std::string* error = nullptr);

// Writes an RGBA picture as a PNG file. Returns false and sets *error on failure.
bool SavePng(const std::string& path, const Pixmap& image, std::string* error = nullptr);

// Writes a picture as a baseline JPEG file (alpha is dropped; quality 1..100, clamped). A picture whose
// pixels are all grey (R == G == B) is stored with a single grey channel.
// Returns false and sets *error on failure.
bool SaveJpeg(const std::string& path, const Pixmap& image, int quality, std::string* error = nullptr);

} // namespace platform
