/*
 * Keeps one timed message in file-level state. ShowNotice stores the text and the clock time,
 * Presence turns the time since then into an opacity, and CurrentNotice and DrawNotice both read
 * it. DrawNotice, called each frame, clears the text once the notice has run out. Otherwise it
 * draws a box centred near the top of the screen with wrapped, shadowed lines, then restores the
 * font it found and leaves colour white and alpha opaque.
 */
#include "app/Notice.h"

#include "app/Globals.h"
#include "app/TextHelpers.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"

#include <algorithm>

namespace {
constexpr double kShowMs = 6000;
constexpr double kFadeMs = 500;
constexpr int kMaxWidth = 600;
constexpr int kPadding = 12;

std::string text;
double shownAt = 0;

// Reads 0 while the platform services are not up, so ShowNotice and Presence can be called before
// start-up.
double Now() {
    return platform::HasServices() ? platform::Services().clock().Millis() : 0.0;
}

// How much of the notice is left to see: 1 while it lasts, falling to 0 over its last half second.
float Presence() {
    if (text.empty()) return 0;
    // Example: 5750 ms after ShowNotice, left is 250, giving 250 / 500 = 0.5; before 5500 ms the
    // ratio is above 1 and is held at 1.
    const double left = shownAt + kShowMs - Now();
    if (left <= 0) return 0;
    return static_cast<float>(std::min(1.0, left / kFadeMs));
}
} // namespace

void ShowNotice(const std::string& message) {
    text = message;
    shownAt = Now();
}

std::string CurrentNotice() {
    return Presence() > 0 ? text : std::string();
}

void ClearNotice() {
    text.clear();
}

void DrawNotice() {
    const float alpha = Presence();
    if (alpha <= 0) {
        text.clear();
        return;
    }
    auto& d = platform::Services().display();
    const auto previousFont = platform::ImageFont::Current();
    // The game's own small font once it is loaded; the display's font before that.
    platform::ImageFont::SetCurrent(FontOldTown19);
    auto lines = WrapLines(SplitLines(text), kMaxWidth - 2 * kPadding);
    const int lineHeight = platform::ImageFont::TextHeight("");
    int widest = 0;
    for (const auto& l : lines)
        widest = std::max(widest, platform::ImageFont::TextWidth(l));
    // The widest line plus padding on both sides, capped at kMaxWidth; lines were wrapped to
    // kMaxWidth minus both paddings, so they fit.
    const float w = static_cast<float>(std::min(kMaxWidth, widest + 2 * kPadding));
    const float h = static_cast<float>(static_cast<int>(lines.size()) * lineHeight + 2 * kPadding);
    const float x = static_cast<float>(ScreenWidth - static_cast<int>(w)) / 2;
    const float y = 16;

    d.SetBlend(platform::Blend::Alpha);
    d.SetScale(1, 1);
    d.SetRotation(0);
    d.SetColor(0, 0, 0);
    d.SetAlpha(0.35f * alpha);
    d.DrawRect(x + 4, y + 4, w, h);
    d.SetColor(48, 28, 16);
    d.SetAlpha(0.9f * alpha);
    d.DrawRect(x, y, w, h);
    d.SetColor(214, 170, 96);
    d.SetAlpha(alpha);
    d.DrawRect(x, y, w, h, false);
    d.DrawRect(x + 2, y + 2, w - 4, h - 4, false);
    float ty = y + kPadding;
    for (const auto& l : lines) {
        // Each line is centred on the screen by its own width, not aligned to the box's left edge.
        const float tx = static_cast<float>(ScreenWidth - platform::ImageFont::TextWidth(l)) / 2;
        d.SetColor(0, 0, 0);
        d.SetAlpha(0.6f * alpha);
        platform::ImageFont::DrawText(l, tx + 1, ty + 1);
        d.SetColor(250, 232, 196);
        d.SetAlpha(alpha);
        platform::ImageFont::DrawText(l, tx, ty);
        ty += static_cast<float>(lineHeight);
    }
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
    platform::ImageFont::SetCurrent(previousFont);
}
