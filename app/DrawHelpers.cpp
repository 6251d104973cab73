/*
 * Drawing helpers over the shared platform display: shadowed and aligned text, shadowed images and
 * rectangles, clipped and viewport image drawing, shades and lit images. The shadow helpers save
 * the caller's colour and alpha, and text also its blend, then restore them. DrawShade and
 * DrawImageLight instead end by setting fixed values. SetTextShadow changes the file-wide text
 * shadow offset and alpha, and every shadowed text call reads them.
 */
#include "app/DrawHelpers.h"

#include "app/Globals.h"
#include "gfx/TGameImage.h"
#include "gfx/TShadow.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

float TextShadowX = 1.0f, TextShadowY = 1.0f, TextShadowAlpha = 0.5f, TextAlpha = 1.0f;

namespace {
platform::Display& Gfx() {
    return platform::Services().display();
}

// A null wrapper, or one without a loaded image, draws nothing.
void DrawImageFrame(const std::shared_ptr<TGameImage>& image, float x, float y, int frame) {
    if (image && image->image) image->image->Draw(Gfx(), x, y, frame);
}
} // namespace

void Flip() {
    Gfx().Present(FlipSync);
}

void ResetDrawState() {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Solid);
    d.SetAlpha(1.0f);
    d.SetColor(255, 255, 255);
}

void ClearScreen(int r, int g, int b) {
    Gfx().SetClsColor(r, g, b);
    Gfx().Cls();
}

void ClearScreenAndFlip(int r, int g, int b) {
    ClearScreen(r, g, b);
    Gfx().Present(1);
}

void DrawTextShadowed(float x, float y, const std::string& text, int centred) {
    auto& d = Gfx();
    // Centring moves x left by half the text width: a 120-pixel string at x 400 starts at 340.
    if (centred) x -= platform::ImageFont::TextWidth(text) / 2.0f;
    auto blend = d.GetBlend();
    int r, g, b;
    d.GetColor(r, g, b);
    // The shadow is drawn first, in black at the shadow offset, with its alpha scaled by
    // TextAlpha, so the text lands on top of it.
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(0, 0, 0);
    d.SetAlpha(TextShadowAlpha * TextAlpha);
    platform::ImageFont::DrawText(text, x + TextShadowX, y + TextShadowY);
    d.SetColor(r, g, b);
    d.SetAlpha(TextAlpha);
    platform::ImageFont::DrawText(text, x, y);
    d.SetBlend(blend);
}

void DrawLinesShadowed(float x, float y, const std::vector<std::string>& lines, int centred,
                       float lineHeight) {
    // A lineHeight of 0 means the font height of an empty string.
    float step = lineHeight != 0 ? lineHeight : static_cast<float>(platform::ImageFont::TextHeight(""));
    for (const auto& l : lines) {
        DrawTextShadowed(x, y, l, centred);
        y += step;
    }
}

void DrawTextAligned(const std::string& text, float x, float y, int shadowed, int align, int round) {
    auto& d = Gfx();
    if (round) {
        x = std::floor(x + 0.5f);
        y = std::floor(y + 0.5f);
    }
    float sx = 1, sy = 1;
    d.GetScale(sx, sy);
    float width = static_cast<float>(platform::ImageFont::TextWidth(text));
    // align 1 centres on x using the scaled width, 2 puts the right edge at x, and any other value
    // leaves x as the left edge.
    if (align == 1) {
        x -= width * sx / 2.0f;
        // Centring also moves y up by half the height the scale adds: a height of 16 at scale 2
        // gives (32 - 16) / 2 = 8.
        y -= (platform::ImageFont::TextHeight("") * sy - platform::ImageFont::TextHeight("")) / 2.0f;
    } else if (align == 2) {
        x -= width * sx;
    }
    if (shadowed)
        DrawTextShadowed(x, y, text, 0);
    else
        platform::ImageFont::DrawText(text, x, y);
}

void DrawTextCentredX(const std::string& text, float y, int shadowed, int round) {
    DrawTextAligned(text, ScreenWidth / 2.0f, y, shadowed, 1, round);
}

void DrawTextCentred(const std::string& text, int shadowed, int round) {
    DrawTextAligned(text, ScreenWidth / 2.0f, (ScreenHeight - platform::ImageFont::TextHeight("")) / 2.0f,
                    shadowed, 1, round);
}

void SetTextShadow(float x, float y, float alpha) {
    TextShadowX = x;
    TextShadowY = y;
    TextShadowAlpha = alpha;
}

void DrawImageShadowed(const std::shared_ptr<TGameImage>& image, float x, float y,
                       const std::shared_ptr<TShadow>& shadow, int frame) {
    auto& d = Gfx();
    if (shadow) {
        int r, g, b;
        d.GetColor(r, g, b);
        float a = d.GetAlpha();
        // Colour and alpha are saved before Apply and restored after the shadow draw, so the image
        // itself draws with the caller's values.
        shadow->Apply();
        DrawImageFrame(image, x + shadow->X, y + shadow->Y, frame);
        d.SetColor(r, g, b);
        d.SetAlpha(a);
    }
    DrawImageFrame(image, x, y, frame);
}

void DrawImageCentredShadowed(const std::shared_ptr<TGameImage>& image,
                              const std::shared_ptr<TShadow>& shadow) {
    if (!image) return;
    float x = ScreenWidth / 2.0f, y = ScreenHeight / 2.0f;
    // An image that is not midhandled is placed by its top-left corner, so half its size is
    // subtracted: a 200x100 image on 800x600 draws at 300,250.
    if (!image->midhandled) {
        x -= image->w / 2.0f;
        y -= image->h / 2.0f;
    }
    DrawImageShadowed(image, x, y, shadow);
}

void DrawRectShadowed(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow) {
    auto& d = Gfx();
    if (shadow) {
        int r, g, b;
        d.GetColor(r, g, b);
        float a = d.GetAlpha();
        shadow->Apply();
        d.DrawRect(x + shadow->X, y + shadow->Y, w, h);
        d.SetColor(r, g, b);
        d.SetAlpha(a);
    }
    d.DrawRect(x, y, w, h);
}

void DrawImagePart(const std::shared_ptr<TGameImage>& image, float x, float y, int srcX, int srcY, int srcW,
                   int srcH, int frame) {
    if (image && image->image) image->image->DrawPart(Gfx(), x, y, srcX, srcY, srcW, srcH, frame);
}

void DrawImageClipped(const std::shared_ptr<TGameImage>& image, float x, float y, float clipX, float clipY,
                      float clipW, float clipH, float offsetX, float offsetY, int frame) {
    if (!image || !image->image) return;
    // The drawn part is the overlap of image and clip: a 100-wide image at x 50, clipped to
    // 80..130, gives source x 30 and width 50. No overlap draws nothing.
    float x0 = std::max(x, clipX), y0 = std::max(y, clipY);
    float x1 = std::min(x + image->w, clipX + clipW), y1 = std::min(y + image->h, clipY + clipH);
    if (x1 <= x0 || y1 <= y0) return;
    int sx = static_cast<int>(x0 - x), sy = static_cast<int>(y0 - y);
    // Sizes are rounded up so that a fractional edge is not dropped.
    int sw = static_cast<int>(std::ceil(x1 - x0)), sh = static_cast<int>(std::ceil(y1 - y0));
    image->image->DrawPart(Gfx(), x + sx + offsetX, y + sy + offsetY, sx, sy, sw, sh, frame);
}

void DrawImageViewport(const std::shared_ptr<TGameImage>& image, float x, float y, int w, int h, int frame) {
    auto& d = Gfx();
    // The viewport confines drawing to w by h at the image position, and it is reset straight
    // after.
    d.SetViewport(static_cast<int>(x), static_cast<int>(y), w, h);
    DrawImageFrame(image, x, y, frame);
    d.ResetViewport();
}

void DrawOutline(float x, float y, float w, float h) {
    auto& d = Gfx();
    // Lines end at w-1 and h-1, so a w-wide outline covers exactly w pixels.
    d.DrawLine(x, y, x + w - 1, y);
    d.DrawLine(x, y + h - 1, x + w - 1, y + h - 1);
    d.DrawLine(x, y, x, y + h - 1);
    d.DrawLine(x + w - 1, y, x + w - 1, y + h - 1);
}

void DrawShade(float alpha, float x, float y, float w, float h) {
    auto& d = Gfx();
    d.SetColor(0, 0, 0);
    d.SetAlpha(alpha);
    d.DrawRect(x, y, w, h);
    // Colour and alpha end as white and 1, not as the caller's values.
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
}

void DrawBlackScreen(float alpha) {
    DrawShade(alpha, 0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
}

void DrawImageLight(const std::shared_ptr<TGameImage>& image, float x, float y, float brightness, int r,
                    int g, int b, int frame) {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Light);
    // The light colour is the given colour times brightness (200 at 0.5 gives 100). Blend then
    // goes to Alpha, not to the earlier blend.
    d.SetColor(static_cast<int>(r * brightness), static_cast<int>(g * brightness),
               static_cast<int>(b * brightness));
    DrawImageFrame(image, x, y, frame);
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(255, 255, 255);
}

void PrecacheFrames(const std::shared_ptr<TGameImage>& image) {
    if (image) image->Precache();
}
