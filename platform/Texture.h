#pragma once

namespace platform {

// A picture uploaded for drawing. Created by a Display; drawn only by the display that made it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace platform
