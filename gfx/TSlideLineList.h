#pragma once

#include "app/TList.h"
#include "gfx/TSlideLine.h"

#include <memory>
#include <string>

class TColor;

// Lines of text that glide together; every line shares the list's colour.
class TSlideLineList : public TList<TSlideLine> {
public:
    std::shared_ptr<TColor> Color;

    TSlideLineList();
    virtual std::shared_ptr<TSlideLine> Add(const std::string& text, float startX, float startY, float endX,
                                            float endY, int lengthMs);
    virtual void Start();
    virtual void Manage();
    virtual void Draw();
};
