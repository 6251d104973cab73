#pragma once

#include <memory>

class TStarList;

// One star of the closing scene's night sky: a white point of its own brightness.
class TStar {
public:
    TStarList* stars = nullptr; // the list that holds it (not owned)
    float x = 0, y = 0;
    float alpha = 1.0f;

    virtual ~TStar() = default;

    // A star at (x, y) with a brightness drawn from 0.1 to 1.
    static std::shared_ptr<TStar> Create(float x, float y);
    virtual void Draw();
    // Leaves its list.
    virtual void Kill();
};
