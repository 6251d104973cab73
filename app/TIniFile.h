#pragma once

#include "app/TIniLine.h"
#include "app/TList.h"

#include <cstddef>
#include <string>

// The settings list and its file: one "KEY=value" line per setting, each ended by CR LF, in list order.
class TIniFile : public TList<TIniLine> {
public:
    // What the file is read for: a settings file is a few hundred bytes; anything past this is not read.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;
    // No setting uses a longer value (the longest are the sound driver's name and a profile name of ten
    // characters); a longer value is cut to this many bytes when read.
    static constexpr std::size_t MaxValueLength = 64;

    // The settings file's path without the ".ini" extension.
    std::string FileName;

    // Appends a setting; the name is stored upper-cased.
    virtual void Add(const std::string& name, const std::string& value);
    // Makes FileName + ".ini" hold the list. The file is written (atomically) only when its text
    // differs from the list's, so a start with nothing changed writes nothing. Returns 1 when the file
    // holds the list, 0 when it could not be written: the old file is then kept, and the failure is
    // reported (fatal during start-up; a notice while the game runs, which goes on).
    virtual int Save();
    // Overlays the values found in FileName + ".ini" on the settings of the same name, then saves,
    // so the file always holds the complete list. A missing file keeps the list and creates the file.
    virtual void Load();
    // The value of a setting, or "" when the list has none of that name.
    std::string Get(const std::string& name) const;

    // The file's text for the list.
    std::string Text() const;
    // Overlays the values of a settings file's contents (no more than MaxFileBytes of them).
    void ReadText(const std::string& bytes);
};
