/*
 * Text helpers: cutting text at separators, padding, splitting and word-wrapping lines against a
 * measured width, formatting numbers with grouping and a fixed width, and converting between UTF-8
 * and code points.
 */
#include "app/TextHelpers.h"

#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string TextBefore(const std::string& text, const std::string& separator) {
    auto p = text.find(separator);
    // Without the separator the whole text comes back, where TextAfter gives "".
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string TextAfter(const std::string& text, const std::string& separator) {
    auto p = text.find(separator);
    return p == std::string::npos ? std::string() : text.substr(p + separator.size());
}

std::string TextBeforeComma(const std::string& text) {
    return TextBefore(text, ",");
}

std::string TakeToken(std::string& variable, const std::string& separator) {
    // "a b c" with " " returns "a" and leaves "b c"; without a separator the whole text is
    // returned and the variable emptied.
    auto p = variable.find(separator);
    if (p == std::string::npos) {
        std::string all = variable;
        variable.clear();
        return all;
    }
    std::string token = variable.substr(0, p);
    variable = variable.substr(p + separator.size());
    return token;
}

std::string PadZeros(const std::string& text, int width) {
    // "42" to width 5 gives "00042"; text already that wide stays as it is.
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(width - text.size(), '0') + text;
}

std::string PadWith(const std::string& text, int width, const std::string& filler) {
    std::string out = text;
    // An empty filler would never lengthen the text, so it returns at once; otherwise the filler
    // is added whole, so "ab" to width 5 with "xy" gives "abxyxy".
    if (filler.empty()) return out;
    while (static_cast<int>(out.size()) < width)
        out += filler;
    return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t pos = 0;
    for (;;) {
        size_t lf = text.find('\n', pos);
        size_t end = lf == std::string::npos ? text.size() : lf;
        // A CR just before an LF is dropped, so "a\r\nb\n" gives "a", "b" and a last empty line;
        // empty text gives no lines.
        size_t stop = (lf != std::string::npos && end > pos && text[end - 1] == '\r') ? end - 1 : end;
        lines.push_back(text.substr(pos, stop - pos));
        if (lf == std::string::npos) break;
        pos = lf + 1;
    }
    return lines;
}

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int width,
                                   const TextWidthFunc& measure) {
    TextWidthFunc m = measure;
    if (!m) m = [](const std::string& s) { return platform::ImageFont::TextWidth(s); };
    std::vector<std::string> out;
    for (const auto& original : lines) {
        if (original.empty()) {
            out.push_back(original);
            continue;
        }
        std::string line = original;
        // Runs of spaces shrink to one so that splitting at single spaces yields no empty words
        // between them.
        for (size_t p; (p = line.find("  ")) != std::string::npos;)
            line.erase(p, 1);
        std::string rest = line;
        std::string piece = TakeToken(rest, " ");
        bool more = line.find(' ') != std::string::npos;
        while (more) {
            // Whether more spaces remain is checked before the word is taken, so the last word is
            // still placed before the loop ends; an empty word comes only from a trailing space
            // and ends the line.
            more = rest.find(' ') != std::string::npos;
            std::string word = TakeToken(rest, " ");
            if (word.empty()) break;
            // A word joins the current piece while the two still fit; for "aa bb cc" where only
            // "aa bb" fits, the pieces are "aa bb" and "cc".
            if (m(piece + " " + word) <= width) {
                piece += " " + word;
            } else {
                out.push_back(piece);
                piece = word;
            }
        }
        out.push_back(piece);
    }
    return out;
}

std::string FormatNumber(double value, int decimals, int group, int width) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    std::string s = buf;
    // Very large or very small values come out of %.17g in exponent form; they are printed again
    // in fixed form with about 17 significant digits, the precision held to 0..330: 1e20 gives
    // precision 0 and "100000000000000000000".
    if (s.find_first_of("eE") != std::string::npos && std::isfinite(value)) {
        int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
        int precision = std::max(0, std::min(16 - exponent, 330));
        std::vector<char> big(static_cast<size_t>(precision) + 400);
        std::snprintf(big.data(), big.size(), "%.*f", precision, value);
        s = big.data();
    }
    auto point = s.find('.');
    std::string whole = point == std::string::npos ? s : s.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
    if (decimals < 0) decimals = 0;
    // Extra decimals are cut, not rounded: 2.999 with two decimals gives "2.99", not "3.00".
    if (static_cast<int>(frac.size()) > decimals) frac.resize(decimals);
    while (static_cast<int>(frac.size()) < decimals)
        frac += '0';
    if (group > 0) {
        std::string grouped;
        int count = 0;
        for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
            // A comma goes before every group of digits counted from the right: "1234567" with
            // group 3 becomes "1,234,567".
            if (count > 0 && count % group == 0) grouped.insert(grouped.begin(), ',');
            grouped.insert(grouped.begin(), *it);
            count++;
        }
        whole = grouped;
    }
    std::string result = decimals > 0 ? whole + "." + frac : whole;
    if (width != 0) {
        // Width counts the whole part only; the point and decimals are added to it. 3.14159 with
        // two decimals and width 5 gives "3.14" padded to eight characters, and a longer result
        // gives "Error".
        int total = width + decimals + 1;
        if (static_cast<int>(result.size()) > total) return "Error";
        result = std::string(total - result.size(), ' ') + result;
    }
    return result;
}

int IndexOfText(const std::vector<std::string>& list, const std::string& text) {
    for (size_t i = 0; i < list.size(); i++)
        if (list[i] == text) return static_cast<int>(i);
    return -1;
}

std::string EnsureSlash(const std::string& path) {
    // Either slash counts as an ending; an empty path becomes "/".
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    return platform::DecodeUtf8(s);
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    // One to four bytes by the size of the code point: U+00E9 becomes C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string TrimSpaces(const std::string& text) {
    // Only the space character is trimmed; text of nothing but spaces gives "".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperFirstCharacter(const std::string& text) {
    if (text.empty()) return text;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead >= 'a' && lead <= 'z') return static_cast<char>(lead - 'a' + 'A') + text.substr(1);
    // Latin-1 small letters: two bytes, C3 A0 to C3 BE; the capital is 0x20 lower (C3 80 to C3 9E).
    if (lead == 0xC3 && text.size() >= 2) {
        const unsigned char second = static_cast<unsigned char>(text[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
            std::string out = text;
            out[1] = static_cast<char>(second - 0x20);
            return out;
        }
    }
    return text;
}
