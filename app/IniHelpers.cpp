/*
 * Parses and writes KEY=value text. Keys compare in ASCII upper case, lines split at LF with a CR
 * before it dropped, and written lines end with CR LF. Reading and copying use a size-bounded read
 * of the file start, so keys beyond it are neither found nor copied.
 */
#include "app/IniHelpers.h"

#include "app/TIniFile.h"
#include "platform/FileAccess.h"

#include <climits>

std::string UpperCase(const std::string& text) {
    std::string out = text;
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string IniKeyOf(const std::string& line) {
    auto eq = line.find('=');
    return UpperCase(eq == std::string::npos ? line : line.substr(0, eq));
}

std::string IniValueOf(const std::string& line) {
    auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::vector<std::string> IniSplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        size_t end = lf == std::string::npos ? bytes.size() : lf;
        // The end > pos check keeps an empty line from looking at the byte before it; "A=1\r"
        // becomes "A=1".
        size_t stop = (end > pos && bytes[end - 1] == '\r') ? end - 1 : end;
        lines.push_back(bytes.substr(pos, stop - pos));
        // Text after the last LF becomes a final line; a file that ends with LF adds no empty
        // line.
        if (lf == std::string::npos) break;
        pos = lf + 1;
    }
    return lines;
}

std::string IniReadValue(const std::string& file, const std::string& key) {
    std::string bytes;
    if (!platform::ReadFileStart(file, TIniFile::MaxFileBytes, bytes)) return "";
    std::string wanted = UpperCase(key);
    for (const auto& line : IniSplitLines(bytes))
        if (IniKeyOf(line) == wanted) return IniValueOf(line).substr(0, TIniFile::MaxValueLength);
    return "";
}

int IniCopyReplacing(const std::string& source, const std::string& target, const std::string& key,
                     const std::string& value) {
    std::string bytes;
    if (!platform::ReadFileStart(source, TIniFile::MaxFileBytes, bytes)) return 0;
    std::string wanted = UpperCase(key);
    std::string out;
    for (const auto& line : IniSplitLines(bytes)) {
        if (IniKeyOf(line) == wanted)
            IniWriteString(out, key, value);
        else
            out += line + "\r\n";
    }
    return platform::WriteFileAtomic(target, out) ? 1 : 0;
}

void IniWriteInt(std::string& stream, const std::string& key, int number) {
    IniWriteString(stream, key, std::to_string(number));
}

void IniWriteString(std::string& stream, const std::string& key, const std::string& text) {
    stream += UpperCase(key) + "=" + text + "\r\n";
}

int IniToInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    // A lone sign with no digits gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) {
        v = v * 10 + (text[i] - '0');
        // The running value is held at INT_MAX+1, so long digit strings cannot overflow and
        // "-2147483648" still reaches INT_MIN.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}
