#pragma once

// An object that carries a single value into a collision test.
class TCollideObject {
public:
    int Value = 0;
};
