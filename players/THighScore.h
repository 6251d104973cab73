#pragma once

#include <string>

// One entry of a high-score table.
class THighScore {
public:
    std::string name;
    int score = 0;
    int level = 0;
};
