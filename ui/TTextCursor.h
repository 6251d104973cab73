#pragma once

#include <string>

// Writes lines of text one under another with the current image font (the debug panel's pen).
class TTextCursor {
public:
    int x = 0, y = 0;
    int linegap = 20;
    int Shadow = 0;

    virtual ~TTextCursor() = default;
    virtual void Init(int px, int py, int gap);
    virtual void NewLine();
    // Draws at the pen, with the text shadow when Shadow is set, without rounding.
    virtual void Output(const std::string& text);
    virtual void OutputNL(const std::string& text);
};
