#pragma once

#include <string>
#include <vector>

namespace platform {

// UTF-8 to code points; a byte that does not start a well-formed sequence stands for itself.
std::vector<char32_t> DecodeUtf8(const std::string& text);

} // namespace platform
