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

void TIniFile::Save() {
    std::string path = FileName + ".ini";
    std::string out;
    ForEach([&](const std::shared_ptr<TIniLine>& l) { out += l->Name + "=" + l->Value + "\r\n"; });
    if (!platform::WriteFileAtomic(path, out)) ReportError("Failed to save file " + path, 1);
}

void TIniFile::Load() {
    std::string bytes;
    if (platform::ReadWholeFile(FileName + ".ini", bytes)) {
        for (const auto& text : IniSplitLines(bytes)) {
            std::string key = IniKeyOf(text);
            std::string value = IniValueOf(text);
            ForEach([&](const std::shared_ptr<TIniLine>& l) {
                if (l->Name == key) l->Value = value;
            });
        }
    }
    Save();
}

std::string TIniFile::Get(const std::string& name) const {
    std::string key = UpperCase(name);
    for (const auto& l : Items())
        if (l->Name == key) return l->Value;
    return "";
}
