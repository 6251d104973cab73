/*
 * Draws a loading bar by revealing its fill picture from the left in proportion to the steps
 * loaded. Init takes the pictures and sizes the bar from the fill picture, SetSteps works out the
 * pixels per step, and Progress advances one step. Draw paints the backdrop for the mode and then
 * the revealed part. Once the bar is finished, the final picture, when there is one, takes its
 * place.
 */
#include "gfx/TLoadingBar.h"

#include "app/Globals.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {
void TopLeft(const std::shared_ptr<TGameImage>& img) {
    // All three pictures are drawn from their top-left corner, so the bar, its empty backing and
    // its final picture line up at x, y.
    if (img) img->MidHandle(0);
}
void DrawAt(const std::shared_ptr<TGameImage>& img, int x, int y) {
    if (img && img->image)
        img->image->Draw(platform::Services().display(), static_cast<float>(x), static_cast<float>(y), 0);
}
} // namespace

void TLoadingBar::Init(const std::shared_ptr<TGameImage>& image,
                       const std::shared_ptr<TGameImage>& emptyImage,
                       const std::shared_ptr<TGameImage>& finalImage) {
    Image = image;
    EmptyImage = emptyImage;
    FinalImage = finalImage;
    TopLeft(Image);
    TopLeft(EmptyImage);
    TopLeft(FinalImage);
    x = y = 0;
    w = Image ? Image->w : 0;
    h = Image ? Image->h : 0;
    Position = 0;
    Steps = 0;
    StepSize = 0;
    CurrentStep = 0;
    Finished = 0;
}

void TLoadingBar::Centre(int py) {
    // e.g. a 300-pixel bar on an 800-pixel screen starts at x 250.
    x = (ScreenWidth - w) / 2;
    y = py;
}

void TLoadingBar::SetSteps(int steps) {
    Steps = static_cast<float>(steps);
    if (steps <= 0) {
        // Nothing to load: the bar is full at once instead of dividing by zero.
        StepSize = static_cast<float>(w);
        Position = static_cast<float>(w);
        Finished = 1;
        return;
    }
    // e.g. w 300 and 4 steps give 75 pixels per Progress call.
    StepSize = static_cast<float>(w) / Steps;
}

void TLoadingBar::SetBackgroundColour(int r, int g, int b) {
    BgR = r;
    BgG = g;
    BgB = b;
}

void TLoadingBar::SetBorderColour(int r, int g, int b) {
    BorderR = r;
    BorderG = g;
    BorderB = b;
}

void TLoadingBar::Progress() {
    CurrentStep++;
    // More items than steps keep the bar full rather than drawing past its end.
    Position = std::min(static_cast<float>(w), CurrentStep * StepSize);
    // The last step sets Position to exactly w, so float rounding in CurrentStep * StepSize cannot
    // leave a gap at the end.
    if (static_cast<float>(CurrentStep) >= Steps) {
        Finished = 1;
        Position = static_cast<float>(w);
    }
}

int TLoadingBar::Draw() {
    auto& d = platform::Services().display();
    // Mode 1 without a fill picture draws nothing and returns 0; every other path returns 1.
    if (Mode == 1 && !Image) return 0;
    if (Finished == 1 && FinalImage) {
        d.SetBlend(platform::Blend::Alpha);
        if (DrawEmptyUnderFinal == 1) DrawAt(EmptyImage, x, y);
        DrawAt(FinalImage, x, y);
        return 1;
    }
    if (Mode == 0) {
        d.SetBlend(platform::Blend::Solid);
        d.SetColor(BgR, BgG, BgB);
        d.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                   static_cast<float>(h));
        d.SetColor(BorderR, BorderG, BorderB);
        d.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                   false);
        d.SetColor(255, 255, 255);
    } else if (Mode == 1) {
        d.SetBlend(platform::Blend::Alpha);
        DrawAt(EmptyImage, x, y);
    } else {
        d.SetBlend(platform::Blend::Alpha);
    }
    // Position is truncated, so 74.9 shows 74 columns, and nothing is drawn at 0.
    int shown = static_cast<int>(Position);
    if (Image && Image->image && shown > 0)
        Image->image->DrawPart(d, static_cast<float>(x), static_cast<float>(y), 0, 0, shown, h, 0);
    // Leaves the display in solid blending for whatever draws next.
    d.SetBlend(platform::Blend::Solid);
    return 1;
}
