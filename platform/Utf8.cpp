/*
 * Decodes UTF-8 into code points, emitting each byte of a malformed or truncated sequence as its
 * own value.
 */
#include "platform/Utf8.h"

namespace platform {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Lead bytes 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx give lengths 1 to 4, anything else
        // 0; for example C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        char32_t cp = ok ? (len == 1 ? c : c & (0x7F >> len)) : c;
        for (int k = 1; ok && k < len; k++) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            i++;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

} // namespace platform
