/*
 * A pen for lines of text: Output draws at (x, y), NewLine moves y down by linegap, and OutputNL
 * does both.
 */
#include "ui/TTextCursor.h"

#include "app/DrawHelpers.h"

void TTextCursor::Init(int px, int py, int gap) {
    x = px;
    y = py;
    linegap = gap;
}

void TTextCursor::NewLine() {
    y += linegap;
}

void TTextCursor::Output(const std::string& text) {
    DrawTextAligned(text, static_cast<float>(x), static_cast<float>(y), Shadow, 0, 0);
}

void TTextCursor::OutputNL(const std::string& text) {
    Output(text);
    NewLine();
}
