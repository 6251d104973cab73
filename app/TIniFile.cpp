/*
 * Keeps the settings list in step with its file: Add builds the list, Load overlays the file's
 * values through ReadText and then Save writes the full list back, and Get finds a value by its
 * upper-cased name.
 */
#include "app/TIniFile.h"

#include "app/IniHelpers.h"
#include "app/ReportError.h"
#include "platform/FileAccess.h"

void TIniFile::Add(const std::string& name, const std::string& value) {
    auto line = std::make_shared<TIniLine>();
    line->Name = UpperCase(name);
    line->Value = value;
    AddLast(line);
}

std::string TIniFile::Text() const {
    std::string out;
    for (const auto& l : Items())
        out += l->Name + "=" + l->Value + "\r\n";
    return out;
}

int TIniFile::Save() {
    const std::string path = FileName + ".ini";
    const std::string text = Text();
    std::string onDisk;
    // One byte more than the text is read, so a file that starts with the same text but goes on
    // further does not count as equal and is rewritten.
    if (platform::ReadFileStart(path, text.size() + 1, onDisk) && onDisk == text) return 1;
    std::string why;
    platform::WriteFailure failure = platform::WriteFailure::None;
    if (platform::WriteFileAtomic(path, text, &why, true, &failure)) return 1;
    ReportSaveFailure(SaveFailureNotice("Your settings", failure),
                      "Failed to save file " + path + ": " + why);
    return 0;
}

void TIniFile::ReadText(const std::string& bytes) {
    const std::string text = bytes.substr(0, MaxFileBytes);
    for (const auto& line : IniSplitLines(text)) {
        std::string key = IniKeyOf(line);
        std::string value = IniValueOf(line);
        if (value.size() > MaxValueLength) value.resize(MaxValueLength);
        // Only settings already in the list take a value, so keys in the file that the list lacks
        // are dropped; when a key appears twice, the later line wins.
        ForEach([&](const std::shared_ptr<TIniLine>& l) {
            if (l->Name == key) l->Value = value;
        });
    }
}

void TIniFile::Load() {
    std::string bytes;
    if (platform::ReadFileStart(FileName + ".ini", MaxFileBytes, bytes)) ReadText(bytes);
    Save();
}

std::string TIniFile::Get(const std::string& name) const {
    std::string key = UpperCase(name);
    for (const auto& l : Items())
        if (l->Name == key) return l->Value;
    return "";
}
