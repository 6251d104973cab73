#pragma once

#include <string>

// One setting of the settings file.
class TIniLine {
public:
    std::string Name;  // key, always upper case
    std::string Value; // value text
};
