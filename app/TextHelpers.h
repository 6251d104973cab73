#pragma once

#include <functional>
#include <string>
#include <vector>

// Measures the drawn width of a text in pixels.
using TextWidthFunc = std::function<int(const std::string&)>;

std::string TextBefore(const std::string& text, const std::string& separator);
std::string TextAfter(const std::string& text, const std::string& separator);
std::string TextBeforeComma(const std::string& text);
// Returns the text before the first separator and leaves the rest in variable ("" without a separator).
std::string TakeToken(std::string& variable, const std::string& separator);
std::string PadZeros(const std::string& text, int width);
std::string PadWith(const std::string& text, int width, const std::string& filler);
std::vector<std::string> SplitLines(const std::string& text);
// Breaks each line at spaces into pieces no wider than width (measured by the given function, or by the
// display's own text when none is given). A word wider than width stays whole on its own line.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int width,
                                   const TextWidthFunc& measure = nullptr);
std::string FormatNumber(double value, int decimals, int group, int width);
int IndexOfText(const std::vector<std::string>& list, const std::string& text);
std::string EnsureSlash(const std::string& path);

// Code points of a UTF-8 text; a byte that does not start a valid sequence stands for itself.
std::vector<char32_t> DecodeUtf8(const std::string& text);
std::string EncodeUtf8(char32_t codepoint);
// The characters of the text from the first to the last that is not a space.
std::string TrimSpaces(const std::string& text);
// The UTF-8 text with its first character upper-cased: a to z and the Latin-1 small letters that have a
// capital (à to þ but ÷); any other first character stays.
std::string UpperFirstCharacter(const std::string& text);
