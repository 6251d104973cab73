/*
 * Draws the "click to skip" line at three-quarter size, fading it in once the delay has passed.
 */
#include "screens/SkipHint.h"

#include "app/Globals.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

#include <algorithm>

namespace {
constexpr float kFadeInMs = 300;
constexpr float kScale = 0.75f;
constexpr float kBottomGap = 30;
} // namespace

bool SkipHintShows(float shownMs) {
    return shownMs >= kSkipHintDelayMs;
}

void DrawSkipHint(float shownMs) {
    if (!SkipHintShows(shownMs) || !BitmapFontOldTown || !platform::HasServices()) return;
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(255, 244, 216);
    // Opacity rises from 0 at the delay to 0.85 over a further 300 ms: at 1150 ms shown, (150 /
    // 300) × 0.85 = 0.425.
    d.SetAlpha(std::min(1.0f, (shownMs - kSkipHintDelayMs) / kFadeInMs) * 0.85f);
    d.SetScale(kScale, kScale);
    BitmapFontOldTown->DrawAligned(kSkipHintText, ScreenWidth / 2.0f, ScreenHeight - kBottomGap, 1, 1, 1, 0);
    // Scale, alpha and colour go back to their defaults so that later drawing is not affected.
    d.SetScale(1, 1);
    d.SetAlpha(1);
    d.SetColor(255, 255, 255);
}
