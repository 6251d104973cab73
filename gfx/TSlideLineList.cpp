/*
 * Creates, starts, steps and draws a set of text lines that all hold the list's single colour
 * object, so changing that colour recolours every line.
 */
#include "gfx/TSlideLineList.h"

#include "gfx/TColor.h"

TSlideLineList::TSlideLineList() : Color(std::make_shared<TColor>()) {}

std::shared_ptr<TSlideLine> TSlideLineList::Add(const std::string& text, float startX, float startY,
                                                float endX, float endY, int lengthMs) {
    auto line = std::make_shared<TSlideLine>();
    line->InitLine(text, startX, startY, endX, endY, lengthMs);
    line->Color = Color;
    AddLast(line);
    return line;
}

void TSlideLineList::Start() {
    ForEach([](const std::shared_ptr<TSlideLine>& l) { l->Start(); });
}

void TSlideLineList::Manage() {
    ForEach([](const std::shared_ptr<TSlideLine>& l) { l->Manage(); });
}

void TSlideLineList::Draw() {
    ForEach([](const std::shared_ptr<TSlideLine>& l) { l->Draw(); });
    // A final Restore leaves the drawing colour reset even when a line's own Color was set to
    // null.
    TColor::Restore();
}
