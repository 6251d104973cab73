#pragma once

#include <string>
#include <vector>

// Helpers on settings-style files ("KEY=value" lines; the key is the text before the first '=').

// Upper case of the ASCII letters; every other byte is kept.
std::string UpperCase(const std::string& text);
// The text before the first '=' in upper case (the whole line when it has no '=').
std::string IniKeyOf(const std::string& line);
// The text after the first '=' ("" when there is none).
std::string IniValueOf(const std::string& line);
// Splits file contents into lines at LF; a CR right before the LF is dropped.
std::vector<std::string> IniSplitLines(const std::string& bytes);

// The value of the first line whose key equals key (upper-cased); "" when the file or the key is missing.
// Read as the settings file is: a bounded start of the file, values cut to the longest a setting uses.
std::string IniReadValue(const std::string& file, const std::string& key);
// Copies source to target line by line, replacing each line of that key by KEY=value; the target is
// replaced in one step. 0 when the source cannot be read or the target cannot be written (it is then
// left as it was), else 1.
int IniCopyReplacing(const std::string& source, const std::string& target, const std::string& key,
                     const std::string& value);
// Appends the line KEY=number (or KEY=text) with CR LF to a text being built.
void IniWriteInt(std::string& stream, const std::string& key, int number);
void IniWriteString(std::string& stream, const std::string& key, const std::string& text);
// Text to integer: leading decimal digits with an optional sign; anything else gives 0. Values beyond
// the int range are held at its ends.
int IniToInt(const std::string& text);
