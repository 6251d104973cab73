/*
 * Logs each draw call it gets, together with the drawing state read from d_ at that moment (scale,
 * alpha, rotation, colour, blend), then passes the call on to d_ unchanged. Tests can then check
 * both what was drawn and the state it was drawn under.
 */
#include "RecordingDisplay.h"

// The calls of one kind ("rect", "texture", ...), in the order they were made.
std::vector<RecordingDisplay::Call> RecordingDisplay::Of(const std::string& what) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.what == what) out.push_back(c);
    return out;
}

// The state is read before the call is passed on, so it is the state the call is drawn with.
RecordingDisplay::Call RecordingDisplay::State(const std::string& what) const {
    Call c;
    c.what = what;
    d_.GetScale(c.scaleX, c.scaleY);
    c.alpha = d_.GetAlpha();
    c.rotation = d_.GetRotation();
    d_.GetColor(c.r, c.g, c.b);
    c.blend = d_.GetBlend();
    return c;
}

void RecordingDisplay::DrawRect(float x, float y, float w, float h, bool filled) {
    Call c = State(filled ? "rect" : "outline");
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    calls.push_back(c);
    d_.DrawRect(x, y, w, h, filled);
}

void RecordingDisplay::DrawLine(float x1, float y1, float x2, float y2) {
    Call c = State("line");
    c.x = x1;
    c.y = y1;
    // A line stores its second end point in w and h.
    c.w = x2;
    c.h = y2;
    calls.push_back(c);
    d_.DrawLine(x1, y1, x2, y2);
}

void RecordingDisplay::Plot(float x, float y) {
    Call c = State("plot");
    c.x = x;
    c.y = y;
    calls.push_back(c);
    d_.Plot(x, y);
}

void RecordingDisplay::DrawTexture(const platform::Texture& tex, int sx, int sy, int sw, int sh, float x,
                                   float y, float hx, float hy) {
    Call c = State("texture");
    // The top-left corner of the drawn rectangle and its size on screen.
    c.x = x - hx * c.scaleX;
    c.y = y - hy * c.scaleY;
    c.w = sw * c.scaleX;
    c.h = sh * c.scaleY;
    c.sx = sx;
    c.sy = sy;
    c.sw = sw;
    c.sh = sh;
    calls.push_back(c);
    d_.DrawTexture(tex, sx, sy, sw, sh, x, y, hx, hy);
}

void RecordingDisplay::DrawDefaultText(const std::string& utf8, float x, float y) {
    Call c = State("text");
    c.x = x;
    c.y = y;
    // Text records only its position and string, with no size.
    c.text = utf8;
    calls.push_back(c);
    d_.DrawDefaultText(utf8, x, y);
}
