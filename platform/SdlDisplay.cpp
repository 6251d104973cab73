#include "platform/SdlDisplay.h"

#include "platform/FontFace.h"
#include "platform/Utf8.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#ifndef DUSTRUNNER_DEFAULT_FONT
#define DUSTRUNNER_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
#endif

namespace platform {

namespace {

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h) : tex(t), w(w), h(h) {}
    ~SdlTexture() override {
        if (tex) SDL_DestroyTexture(tex);
    }
    int Width() const override { return w; }
    int Height() const override { return h; }
    SDL_Texture* tex;
    int w, h;
};

SDL_BlendMode ToSdl(Blend b) {
    switch (b) {
    case Blend::Solid:
        return SDL_BLENDMODE_NONE;
    case Blend::Light:
        return SDL_BLENDMODE_ADD;
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

Uint8 ToByte(float a) {
    return static_cast<Uint8>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

// Glyphs of the built-in font packed into one texture.
struct SdlDisplay::DefaultFont {
    struct Glyph {
        SDL_Rect src{};
        int bearingX = 0, bearingY = 0, advance = 0;
        bool present = false;
    };
    std::vector<Glyph> glyphs = std::vector<Glyph>(256);
    SDL_Texture* atlas = nullptr;
    int ascender = 0, lineHeight = 12;
    ~DefaultFont() {
        if (atlas) SDL_DestroyTexture(atlas);
    }
};

SdlDisplay::SdlDisplay(Clock& clock, bool softwareOnly, int logicalWidth, int logicalHeight)
    : clock_(clock), softwareOnly_(softwareOnly), logicalW_(logicalWidth), logicalH_(logicalHeight) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlDisplay::~SdlDisplay() {
    font_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

int SdlDisplay::CountModes() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 0;
    int n = SDL_GetNumDisplayModes(0);
    return n < 0 ? 0 : n;
}

bool SdlDisplay::ModeExists(int width, int height, int depth) {
    // Full screen never changes the video mode: the logical screen is scaled onto the desktop, so any
    // size that fits the desktop exists at the usual colour depths.
    if (depth != 16 && depth != 24 && depth != 32) return false;
    int dw = 0, dh = 0;
    DesktopSize(dw, dh);
    return width <= std::max(dw, width) && height <= std::max(dh, height) && CountModes() > 0;
}

bool SdlDisplay::RendererAvailable(Renderer r) {
    return r == Renderer::OpenGL && SDL_GetNumRenderDrivers() > 0;
}

bool SdlDisplay::SelectRenderer(Renderer r) {
    return RendererAvailable(r);
}

int SdlDisplay::DesktopRefreshRate() {
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) == 0 && m.refresh_rate > 0) return m.refresh_rate;
    return 60;
}

void SdlDisplay::DesktopSize(int& width, int& height) {
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) == 0) {
        width = m.w;
        height = m.h;
    } else {
        width = logicalW_;
        height = logicalH_;
    }
}

bool SdlDisplay::EnsureWindow(int width, int height) {
    if (!window_) {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
        if (!window_) return false;
    }
    if (!renderer_) {
        const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (!softwareOnly_ && vsyncWanted_)
            renderer_ = SDL_CreateRenderer(window_, -1, accelerated | SDL_RENDERER_PRESENTVSYNC);
        if (!softwareOnly_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
        if (!renderer_)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) return false;
        SDL_RendererInfo info;
        const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
        softwareRenderer_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
        rendererVSync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, logicalW_,
                                    logicalH_);
        if (!target_) return false;
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    return true;
}

bool SdlDisplay::OpenFullScreen(int width, int height, int, int hertz) {
    if (!EnsureWindow(width, height)) return false;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    SDL_ShowWindow(window_);
    open_ = true;
    fullScreen_ = true;
    hertz_ = hertz > 0 ? hertz : 60;
    return true;
}

bool SdlDisplay::OpenWindow(int width, int height, int hertz) {
    if (!EnsureWindow(width, height)) return false;
    if (fullScreen_) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    SDL_ShowWindow(window_);
    open_ = true;
    fullScreen_ = false;
    hertz_ = hertz > 0 ? hertz : 60;
    return true;
}

void SdlDisplay::Close() {
    // The renderer and its textures stay alive so that pictures survive reopening the display.
    if (window_) {
        if (fullScreen_) SDL_SetWindowFullscreen(window_, 0);
        SDL_HideWindow(window_);
    }
    open_ = false;
    fullScreen_ = false;
}

void SdlDisplay::SetTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

std::string SdlDisplay::WindowTitle() const {
    return window_ ? SDL_GetWindowTitle(window_) : "";
}

int SdlDisplay::WindowHandle() {
    return (window_ && open_) ? static_cast<int>(SDL_GetWindowID(window_)) : 0;
}

void SdlDisplay::WindowPosition(int& x, int& y) {
    x = y = 0;
    if (!window_) return;
    int top = 0, left = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        x -= left;
        y -= top;
    }
}

void SdlDisplay::ClientPosition(int& x, int& y) {
    x = y = 0;
    if (window_) SDL_GetWindowPosition(window_, &x, &y);
}

void SdlDisplay::CentreWindow() {
    if (window_ && !fullScreen_)
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlDisplay::AddMinimiseBox() {
    // Windows made here always have a minimise box.
}

void SdlDisplay::SetIcon() {
    if (!window_) return;
    // A small brass star on leather brown, drawn here so that the window has an icon of its own.
    const int n = 32;
    std::vector<Uint32> px(n * n);
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            float dx = x - 15.5f, dy = y - 15.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float star = 9.0f + 5.0f * std::cos(5.0f * a);
            Uint32 c = r < star ? 0xFFD8A23Au : (r < 15.5f ? 0xFF5A3418u : 0x00000000u);
            px[y * n + x] = c;
        }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), n, n, 32, n * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
    }
}

void SdlDisplay::Minimise() {
    if (window_) SDL_MinimizeWindow(window_);
}

bool SdlDisplay::IsForeground() {
    if (!window_ || !open_) return false;
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlDisplay::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDisplay::FitDestination(int& dx, int& dy, int& dw, int& dh) const {
    int ow = logicalW_, oh = logicalH_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    double s = std::min(static_cast<double>(ow) / logicalW_, static_cast<double>(oh) / logicalH_);
    dw = static_cast<int>(logicalW_ * s);
    dh = static_cast<int>(logicalH_ * s);
    dx = (ow - dw) / 2;
    dy = (oh - dh) / 2;
}

void SdlDisplay::WindowToLogical(int wx, int wy, int& lx, int& ly) const {
    int ww = logicalW_, wh = logicalH_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    double s = std::min(static_cast<double>(ww) / logicalW_, static_cast<double>(wh) / logicalH_);
    if (s <= 0) s = 1;
    double ox = (ww - logicalW_ * s) / 2, oy = (wh - logicalH_ * s) / 2;
    lx = static_cast<int>(std::floor((wx - ox) / s));
    ly = static_cast<int>(std::floor((wy - oy) / s));
}

void SdlDisplay::MoveCursor(int x, int y) {
    if (!window_) return;
    int ww = logicalW_, wh = logicalH_;
    SDL_GetWindowSize(window_, &ww, &wh);
    double s = std::min(static_cast<double>(ww) / logicalW_, static_cast<double>(wh) / logicalH_);
    double ox = (ww - logicalW_ * s) / 2, oy = (wh - logicalH_ * s) / 2;
    SDL_WarpMouseInWindow(window_, static_cast<int>(ox + x * s), static_cast<int>(oy + y * s));
}

void SdlDisplay::SetVSync(bool on) {
    vsyncWanted_ = on;
    if (renderer_) RendererVSync(on);
}

bool SdlDisplay::RendererVSync(bool on) {
    // The software renderer is always paced by sleeping.
    if (renderer_ && !softwareRenderer_ && on != rendererVSync_ &&
        SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0)
        rendererVSync_ = on;
    return rendererVSync_;
}

void SdlDisplay::Present(int flipSync) {
    // Only frames presented with flipSync 1 wait for the vertical blank.
    const bool waitForBlank = flipSync == 1 && vsyncWanted_ && RendererVSync(true);
    if (!waitForBlank) RendererVSync(false);
    vsyncInEffect_ = waitForBlank;
    if (renderer_ && target_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        int dx, dy, dw, dh;
        FitDestination(dx, dy, dw, dh);
        SDL_Rect dst{dx, dy, dw, dh};
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, target_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
    }
    presents_++;
    // Pace to the refresh rate whenever a wait was asked for and the vertical blank did not provide it.
    double now = clock_.Millis();
    if (flipSync != 0 && !waitForBlank && !clock_.IsManual()) {
        double period = 1000.0 / hertz_;
        double spent = now - lastPresent_;
        if (spent >= 0 && spent < period) {
            clock_.Sleep(period - spent);
            now = clock_.Millis();
        }
    }
    lastPresent_ = now;
    if (presentHook_) presentHook_();
}

void SdlDisplay::SetColor(int r, int g, int b) {
    r_ = std::clamp(r, 0, 255);
    g_ = std::clamp(g, 0, 255);
    b_ = std::clamp(b, 0, 255);
}

void SdlDisplay::GetColor(int& r, int& g, int& b) const {
    r = r_;
    g = g_;
    b = b_;
}

void SdlDisplay::SetScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void SdlDisplay::GetScale(float& sx, float& sy) const {
    sx = scaleX_;
    sy = scaleY_;
}

void SdlDisplay::SetClsColor(int r, int g, int b) {
    clsR_ = std::clamp(r, 0, 255);
    clsG_ = std::clamp(g, 0, 255);
    clsB_ = std::clamp(b, 0, 255);
}

void SdlDisplay::SetViewport(int x, int y, int w, int h) {
    if (!renderer_) return;
    SDL_Rect r{x, y, std::max(0, w), std::max(0, h)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDisplay::ResetViewport() {
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDisplay::Cls() {
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clsR_, clsG_, clsB_, 255);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_RenderIsClipEnabled(renderer_))
        SDL_RenderFillRect(renderer_, &clip);
    else
        SDL_RenderClear(renderer_);
}

void SdlDisplay::ApplyDrawColor() {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
    SDL_SetRenderDrawColor(renderer_, r_, g_, b_, blend_ == Blend::Solid ? 255 : ToByte(alpha_));
}

void SdlDisplay::DrawRect(float x, float y, float w, float h, bool filled) {
    if (!renderer_) return;
    ApplyDrawColor();
    SDL_FRect r{x, y, w, h};
    if (filled)
        SDL_RenderFillRectF(renderer_, &r);
    else
        SDL_RenderDrawRectF(renderer_, &r);
}

void SdlDisplay::DrawLine(float x1, float y1, float x2, float y2) {
    if (!renderer_) return;
    ApplyDrawColor();
    SDL_RenderDrawLineF(renderer_, x1, y1, x2, y2);
}

void SdlDisplay::DrawOval(float x, float y, float w, float h, bool filled) {
    if (!renderer_ || w <= 0 || h <= 0) return;
    ApplyDrawColor();
    const int segments = std::clamp(static_cast<int>((w + h) / 2), 12, 96);
    float cx = x + w / 2, cy = y + h / 2;
    std::vector<SDL_FPoint> pts(segments + 1);
    for (int i = 0; i <= segments; i++) {
        float a = 2.0f * static_cast<float>(M_PI) * i / segments;
        pts[i] = {cx + std::cos(a) * w / 2, cy + std::sin(a) * h / 2};
    }
    if (!filled) {
        SDL_RenderDrawLinesF(renderer_, pts.data(), segments + 1);
        return;
    }
    SDL_Color col{static_cast<Uint8>(r_), static_cast<Uint8>(g_), static_cast<Uint8>(b_),
                  blend_ == Blend::Solid ? Uint8(255) : ToByte(alpha_)};
    std::vector<SDL_Vertex> verts;
    verts.reserve(segments * 3);
    for (int i = 0; i < segments; i++) {
        verts.push_back({{cx, cy}, col, {0, 0}});
        verts.push_back({pts[i], col, {0, 0}});
        verts.push_back({pts[i + 1], col, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void SdlDisplay::Plot(float x, float y) {
    if (!renderer_) return;
    ApplyDrawColor();
    SDL_RenderDrawPointF(renderer_, x, y);
}

std::shared_ptr<Texture> SdlDisplay::CreateTexture(const Pixmap& pixels, int flags) {
    if (!renderer_ && !EnsureWindow(logicalW_, logicalH_)) return nullptr;
    if (pixels.Empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(t, (flags & imageflags::Filtered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return std::make_shared<SdlTexture>(t, pixels.width, pixels.height);
}

void SdlDisplay::DrawTexture(const Texture& tex, int sx, int sy, int sw, int sh, float x, float y, float hx,
                             float hy) {
    if (!renderer_) return;
    auto& t = static_cast<const SdlTexture&>(tex);
    SDL_SetTextureBlendMode(t.tex, ToSdl(blend_));
    SDL_SetTextureColorMod(t.tex, r_, g_, b_);
    SDL_SetTextureAlphaMod(t.tex, blend_ == Blend::Solid ? 255 : ToByte(alpha_));
    SDL_Rect src{sx, sy, sw, sh};
    float ax = std::fabs(scaleX_), ay = std::fabs(scaleY_);
    int flip = SDL_FLIP_NONE;
    if (scaleX_ < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scaleY_ < 0) flip |= SDL_FLIP_VERTICAL;
    // The handle is the point of the picture that lands on (x, y); flipping mirrors it.
    float hxs = (scaleX_ < 0 ? sw - hx : hx) * ax;
    float hys = (scaleY_ < 0 ? sh - hy : hy) * ay;
    SDL_FRect dst{x - hxs, y - hys, sw * ax, sh * ay};
    if (rotation_ == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, t.tex, &src, &dst);
    } else if (softwareRenderer_ && rotation_ != 0.0f) {
        // The software renderer turns a picture by building a rotated copy of it first; two textured
        // triangles draw the same quad several times faster.
        float rad = rotation_ * static_cast<float>(M_PI) / 180.0f;
        float c = std::cos(rad), s = std::sin(rad);
        float u0 = static_cast<float>(sx) / t.w, u1 = static_cast<float>(sx + sw) / t.w;
        float v0 = static_cast<float>(sy) / t.h, v1 = static_cast<float>(sy + sh) / t.h;
        if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
        if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
        SDL_Color col{static_cast<Uint8>(r_), static_cast<Uint8>(g_), static_cast<Uint8>(b_),
                      blend_ == Blend::Solid ? Uint8(255) : ToByte(alpha_)};
        const float left = -hxs, top = -hys, right = left + dst.w, bottom = top + dst.h;
        auto corner = [&](float px, float py, float u, float v) {
            return SDL_Vertex{{x + px * c - py * s, y + px * s + py * c}, col, {u, v}};
        };
        SDL_Vertex quad[4] = {corner(left, top, u0, v0), corner(right, top, u1, v0),
                              corner(right, bottom, u1, v1), corner(left, bottom, u0, v1)};
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(t.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.tex, 255);
        SDL_RenderGeometry(renderer_, t.tex, quad, 4, indices, 6);
    } else {
        SDL_FPoint centre{hxs, hys};
        SDL_RenderCopyExF(renderer_, t.tex, &src, &dst, rotation_, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

bool SdlDisplay::LoadDefaultFont() {
    fontTried_ = true;
    if (!renderer_) return false;
    const char* candidates[] = {DUSTRUNNER_DEFAULT_FONT, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    std::unique_ptr<FontFace> face;
    for (const char* path : candidates)
        if ((face = FontFace::Open(path, 12, true))) break;
    if (!face) return false;
    auto f = std::make_unique<DefaultFont>();
    f->ascender = face->Ascender();
    f->lineHeight = std::max(12, face->LineHeight());
    const int atlasW = 512;
    int penX = 0, penY = 0, rowH = 0;
    std::vector<GlyphImage> images(256);
    for (int c = 32; c < 256; c++) {
        if (c >= 127 && c < 160) continue;
        GlyphImage& g = images[c];
        if (!face->RenderGlyph(static_cast<char32_t>(c), g)) continue;
        if (penX + g.width + 1 > atlasW) {
            penX = 0;
            penY += rowH + 1;
            rowH = 0;
        }
        auto& dg = f->glyphs[c];
        dg.present = true;
        dg.src = {penX, penY, g.width, g.height};
        dg.bearingX = g.bearingX;
        dg.bearingY = g.bearingY;
        dg.advance = g.advance;
        penX += g.width + 1;
        rowH = std::max(rowH, g.height);
    }
    Pixmap atlas(atlasW, std::max(1, penY + rowH + 1));
    for (int c = 32; c < 256; c++) {
        auto& dg = f->glyphs[c];
        if (!dg.present) continue;
        const GlyphImage& g = images[c];
        for (int y = 0; y < g.height; y++)
            for (int x = 0; x < g.width; x++) {
                auto* p = atlas.At(dg.src.x + x, dg.src.y + y);
                p[0] = p[1] = p[2] = 255;
                p[3] = g.alpha[static_cast<size_t>(y) * g.width + x];
            }
    }
    f->atlas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, atlas.width,
                                 atlas.height);
    if (!f->atlas) return false;
    SDL_UpdateTexture(f->atlas, nullptr, atlas.rgba.data(), atlas.width * 4);
    font_ = std::move(f);
    return true;
}

void SdlDisplay::DrawDefaultText(const std::string& utf8, float x, float y) {
    if (!font_ && (fontTried_ || !LoadDefaultFont())) return;
    SDL_SetTextureBlendMode(font_->atlas, blend_ == Blend::Light ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(font_->atlas, r_, g_, b_);
    SDL_SetTextureAlphaMod(font_->atlas, ToByte(alpha_));
    float pen = x;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp >= 256 || !font_->glyphs[cp].present) continue; // characters the font lacks are skipped
        auto& g = font_->glyphs[cp];
        SDL_FRect dst{pen + g.bearingX * scaleX_, y + (font_->ascender - g.bearingY) * scaleY_,
                      g.src.w * scaleX_, g.src.h * scaleY_};
        SDL_RenderCopyF(renderer_, font_->atlas, &g.src, &dst);
        pen += g.advance * scaleX_;
    }
}

int SdlDisplay::DefaultTextWidth(const std::string& utf8) {
    if (!font_ && (fontTried_ || !LoadDefaultFont())) return 0;
    int w = 0;
    for (char32_t cp : DecodeUtf8(utf8))
        if (cp < 256 && font_->glyphs[cp].present) w += font_->glyphs[cp].advance;
    return w;
}

int SdlDisplay::DefaultTextHeight() {
    if (!font_ && (fontTried_ || !LoadDefaultFont())) return 12;
    return font_->lineHeight;
}

bool SdlDisplay::ReadPixels(Pixmap& out) {
    if (!renderer_ || !target_) return false;
    out = Pixmap(logicalW_, logicalH_);
    SDL_Rect all{0, 0, logicalW_, logicalH_};
    SDL_Rect clip;
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int rc = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), logicalW_ * 4);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    if (rc != 0) return false;
    for (size_t i = 3; i < out.rgba.size(); i += 4)
        out.rgba[i] = 255;
    return true;
}

} // namespace platform
