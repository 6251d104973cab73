/*
 * Reads a text file into keyed blocks and looks them up. The bytes become UTF-8 and then lines.
 * Each header line opens a block, the next line is its key, upper-cased, and the rest run to the
 * next line starting with '['. Find upper-cases the key it is given, so lookups ignore case, and
 * FindString joins a block's lines with CRLF.
 */
#include "ui/TGameText.h"

#include "app/Globals.h"
#include "app/IniHelpers.h"
#include "app/LoadHelpers.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"

namespace {
// The file's characters as UTF-8.
std::string DecodeText(const std::string& b) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    std::string out;
    // A UTF-16 byte-order mark decides the byte order, and an odd last byte is dropped.
    if (b.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        bool little = byte(0) == 0xFF;
        for (size_t i = 2; i + 1 < b.size(); i += 2) {
            char32_t u = little ? (byte(i) | (byte(i + 1) << 8)) : ((byte(i) << 8) | byte(i + 1));
            // A high surrogate followed by a low one forms one code point. Example: D83D then DE00
            // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate is encoded as
            // it stands.
            if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
                char32_t lo =
                    little ? (byte(i + 2) | (byte(i + 3) << 8)) : ((byte(i + 2) << 8) | byte(i + 3));
                if (lo >= 0xDC00 && lo < 0xE000) {
                    u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                    i += 2;
                }
            }
            out += EncodeUtf8(u);
        }
        return out;
    }
    // A UTF-8 mark is only stripped, and the rest is taken to be UTF-8 already.
    if (b.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return b.substr(3);
    // Without a mark, each byte is taken as the code point of the same value.
    for (size_t i = 0; i < b.size(); i++)
        out += EncodeUtf8(byte(i));
    return out;
}
} // namespace

std::shared_ptr<TGameText> TGameText::Create(const std::string& file) {
    auto t = std::make_shared<TGameText>();
    t->Read(file);
    return t;
}

void TGameText::Read(const std::string& file) {
    Blocks.clear();
    std::string path = (Game ? Game->TextPath : std::string()) + file;
    ReadText(OpenFileOrFail(path));
}

void TGameText::ReadText(const std::string& bytes) {
    Blocks.clear();
    std::string text = DecodeText(bytes);
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            // CR is stripped so that CRLF files split the same way as LF ones.
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A last line without a newline is still kept.
    if (!cur.empty()) lines.push_back(cur);
    size_t i = 0;
    while (i < lines.size()) {
        // Each block is expected to open with a TEXT header line.
        CheckHeader("TEXT", lines[i]);
        i++;
        std::vector<std::string> block;
        while (i < lines.size() && (lines[i].empty() || lines[i][0] != '[')) {
            block.push_back(block.empty() ? UpperCase(lines[i]) : lines[i]);
            i++;
        }
        Blocks.push_back(block);
    }
}

std::vector<std::string> TGameText::Find(const std::string& key) {
    std::string k = UpperCase(key);
    // Searching from the end makes a later block with the same key win.
    for (auto it = Blocks.rbegin(); it != Blocks.rend(); ++it)
        if (!it->empty() && (*it)[0] == k) return std::vector<std::string>(it->begin() + 1, it->end());
    return {};
}

std::string TGameText::FindString(const std::string& key) {
    std::string out;
    auto lines = Find(key);
    for (size_t i = 0; i < lines.size(); i++) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}
