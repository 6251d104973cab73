#pragma once

#include <string>

// A name with an integer value.
class TValue {
public:
    std::string name;
    int value = 0;

    virtual ~TValue() = default;
    // Writes "name=value" to the debug output.
    virtual void PrintValue() const;
};
