/*
 * Prints one entry as a name=value line to std::clog.
 */
#include "ui/TValue.h"

#include <iostream>

void TValue::PrintValue() const {
    std::clog << name << "=" << value << "\n";
}
