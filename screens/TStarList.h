#pragma once

#include "app/TList.h"
#include "screens/TStar.h"

#include <memory>

// The stars of a sky, drawn in the order they were made.
class TStarList : public TList<TStar> {
public:
    // A new star at (x, y), appended.
    std::shared_ptr<TStar> AddNew(float x, float y);
    void Draw();
    // Every star leaves the list.
    void Kill();
};
