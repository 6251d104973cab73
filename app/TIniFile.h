#pragma once

#include "app/TIniLine.h"
#include "app/TList.h"

#include <string>

// The settings list and its file: one "KEY=value" line per setting, each ended by CR LF, in list order.
class TIniFile : public TList<TIniLine> {
public:
    // The settings file's path without the ".ini" extension.
    std::string FileName;

    // Appends a setting; the name is stored upper-cased.
    virtual void Add(const std::string& name, const std::string& value);
    // Replaces FileName + ".ini" with the list (atomically). A file that cannot be written is fatal.
    virtual void Save();
    // Overlays the values found in FileName + ".ini" on the settings of the same name, then saves,
    // so the file always holds the complete list. A missing file keeps the list and creates the file.
    virtual void Load();
    // The value of a setting, or "" when the list has none of that name.
    std::string Get(const std::string& name) const;
};
