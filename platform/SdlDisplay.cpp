#include "platform/SdlDisplay.h"

#include "platform/FontFace.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "platform/QuadRaster.h"
#include "platform/Utf8.h"
#include "platform/WindowSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <vector>

#ifndef DUSTRUNNER_DEFAULT_FONT
#define DUSTRUNNER_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
#endif

namespace platform {

// Lets textures reach the display that made them while it lives: a texture still named by recorded drawing
// has that drawing done before it goes, and a texture outliving the display (whose renderer took its
// textures along) is not destroyed twice.
struct SdlDisplay::TextureLink {
    SdlDisplay* display = nullptr;
    std::map<std::uint64_t, std::pair<int, int>> live; // the pictures alive by serial, with their size
    long long bytes = 0;
};

namespace {

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h, std::uint64_t serial, bool opaque,
               std::shared_ptr<SdlDisplay::TextureLink> link)
        : tex(t), w(w), h(h), serial(serial), opaque(opaque), link(std::move(link)) {
        Count(1);
    }
    SdlTexture(std::vector<std::uint32_t> argb, int w, int h, std::uint64_t serial, bool opaque,
               std::shared_ptr<SdlDisplay::TextureLink> link)
        : tex(nullptr), w(w), h(h), serial(serial), opaque(opaque), link(std::move(link)),
          pixels(std::move(argb)) {
        Count(1);
    }
    void Count(int sign) {
        const long long size = 4LL * w * h;
        if (sign > 0)
            link->live[serial] = {w, h};
        else
            link->live.erase(serial);
        link->bytes += sign * size;
    }
    ~SdlTexture() override;
    int Width() const override { return w; }
    int Height() const override { return h; }
    SDL_Texture* tex;
    int w, h;
    std::uint64_t serial; // never reused, unlike the texture's address
    bool opaque;          // every pixel has full alpha
    std::shared_ptr<SdlDisplay::TextureLink> link;
    std::vector<std::uint32_t> pixels; // ARGB, for the software renderer's own drawing (no SDL texture then)
    const void* Key() const { return tex ? static_cast<const void*>(tex) : pixels.data(); }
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
    std::uint64_t serial = 0;
    int atlasW = 1, atlasH = 1;
    std::vector<std::uint32_t> pixels; // the atlas in ARGB, for the software renderer's own drawing
    int ascender = 0, lineHeight = 12;
    ~DefaultFont() {
        if (atlas) SDL_DestroyTexture(atlas);
    }
};

// One call to the renderer: a run of drawing of the same kind, picture, blend and colour, or a change of
// clip. Ranges index the frame's vertex, index, rectangle and point lists.
struct SdlDisplay::Batch {
    enum Kind : std::uint8_t { Clear, Clip, Triangles, FillRects, OutlineRects, Lines, Points };
    Kind kind = Clear;
    Blend blend = Blend::Alpha;
    SDL_Color color{};
    SDL_Texture* texture = nullptr;
    const std::uint32_t* pixels = nullptr; // a picture the display draws itself (software renderer)
    int texW = 0, texH = 0;
    bool opaque = false;      // every texel of the picture has full alpha
    std::uint64_t serial = 0; // the texture's; what frames are compared by
    bool clipOn = false;
    SDL_Rect clip{};
    int first = 0, count = 0;
    int firstIndex = 0, indexCount = 0;

    bool SameAs(const Batch& o) const {
        return kind == o.kind && blend == o.blend && color.r == o.color.r && color.g == o.color.g &&
               color.b == o.color.b && color.a == o.color.a && serial == o.serial && clipOn == o.clipOn &&
               (!clipOn ||
                (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h)) &&
               first == o.first && count == o.count && firstIndex == o.firstIndex &&
               indexCount == o.indexCount;
    }
};

// Everything drawn in one frame, in order.
struct SdlDisplay::Frame {
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_FRect> rects;
    std::vector<SDL_FPoint> points;
    bool started = false;
    bool startClipOn = false;
    SDL_Rect startClip{};
    bool drawn = false;  // something has been drawn
    bool covers = false; // the first drawing paints every pixel of the screen opaquely

    void Reset() {
        batches.clear();
        vertices.clear();
        indices.clear();
        rects.clear();
        points.clear();
        started = drawn = covers = false;
    }
    template <typename T> static bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }
    bool SameAs(const Frame& o) const {
        if (batches.size() != o.batches.size() || startClipOn != o.startClipOn) return false;
        if (startClipOn && std::memcmp(&startClip, &o.startClip, sizeof startClip) != 0) return false;
        for (std::size_t i = 0; i < batches.size(); i++)
            if (!batches[i].SameAs(o.batches[i])) return false;
        return SameBytes(vertices, o.vertices) && SameBytes(indices, o.indices) &&
               SameBytes(rects, o.rects) && SameBytes(points, o.points);
    }
};

SdlTexture::~SdlTexture() {
    Count(-1);
    // A display that is gone destroyed its textures with its renderer.
    if (!link || !link->display) return;
    link->display->ForgetTexture(Key());
    if (tex) SDL_DestroyTexture(tex);
}

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

RendererChoice ChooseRenderer(const std::string& override, bool deviceFound, const std::string& glRenderer) {
    if (override == "software" || override == "sdl-software")
        return {true, "asked for by DUSTRUNNER_RENDERER"};
    if (override == "opengl") return {false, "asked for by DUSTRUNNER_RENDERER"};
    if (!deviceFound) return {true, "no graphics device found"};
    if (IsSoftwareRasteriser(glRenderer)) return {true, "OpenGL is a software rasteriser: " + glRenderer};
    return {false, glRenderer.empty() ? "graphics device found" : "OpenGL renderer " + glRenderer};
}

namespace {

// Whether the machine has a graphics device the window system could accelerate with.
bool GraphicsDeviceFound() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// The OpenGL renderer string of an OpenGL renderer's context ("" when it cannot be read).
std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    const unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Paints the window's bars beside the letterboxed picture black, and nothing under the picture.
void ClearBars(SDL_Surface* window, const Letterbox& box) {
    SDL_Rect bars[4];
    int n = 0;
    const int right = box.x + box.w, bottom = box.y + box.h;
    if (box.y > 0) bars[n++] = {0, 0, window->w, box.y};
    if (bottom < window->h) bars[n++] = {0, bottom, window->w, window->h - bottom};
    if (box.x > 0) bars[n++] = {0, box.y, box.x, box.h};
    if (right < window->w) bars[n++] = {right, box.y, window->w - right, box.h};
    if (n > 0) SDL_FillRects(window, bars, n, 0);
}

// Copies the frame scaled into the window's rectangle box, each window pixel taking the frame's pixel
// under its centre; a row that takes the same frame row as the one above is a copy of it. Only for two
// pictures of one 32-bit layout with the box inside the window; false leaves the copy to SDL.
bool StretchFrame(SDL_Surface* frame, SDL_Surface* window, const Letterbox& box) {
    if (frame->format->format != window->format->format || window->format->BytesPerPixel != 4 ||
        frame->format->BytesPerPixel != 4)
        return false;
    if (box.x < 0 || box.y < 0 || box.w <= 0 || box.h <= 0 || box.x + box.w > window->w ||
        box.y + box.h > window->h)
        return false;
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return false;
    std::vector<int> columns(static_cast<std::size_t>(box.w));
    for (int x = 0; x < box.w; x++)
        columns[x] = static_cast<int>((2LL * x + 1) * frame->w / (2LL * box.w));
    const std::uint32_t* above = nullptr;
    int aboveRow = -1;
    for (int y = 0; y < box.h; y++) {
        const int row = static_cast<int>((2LL * y + 1) * frame->h / (2LL * box.h));
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(window->pixels) +
                                                    static_cast<std::size_t>(box.y + y) * window->pitch) +
                   box.x;
        if (row == aboveRow) {
            std::memcpy(to, above, static_cast<std::size_t>(box.w) * 4);
        } else {
            const auto* from =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                                       static_cast<std::size_t>(row) * frame->pitch);
            for (int x = 0; x < box.w; x++)
                to[x] = from[columns[x]];
        }
        above = to;
        aboveRow = row;
    }
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
    return true;
}

// Shows the software frame letterboxed in the window's surface: black bars, the picture scaled to the box.
void CopyFrameToWindow(SDL_Surface* frame, SDL_Surface* window, const Letterbox& box) {
    ClearBars(window, box);
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    if (box.w == frame->w && box.h == frame->h)
        SDL_BlitSurface(frame, nullptr, window, &dst);
    else if (!StretchFrame(frame, window, box))
        SDL_BlitScaled(frame, nullptr, window, &dst);
}

} // namespace

SdlDisplay::SdlDisplay(Clock& clock, bool softwareOnly, int logicalWidth, int logicalHeight)
    : clock_(clock), softwareOnly_(softwareOnly), logicalW_(logicalWidth), logicalH_(logicalHeight),
      frame_(std::make_unique<Frame>()), last_(std::make_unique<Frame>()),
      link_(std::make_shared<TextureLink>()) {
    link_->display = this;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_AddEventWatch(&SdlDisplay::WatchWindow, this);
}

SdlDisplay::~SdlDisplay() {
    SDL_DelEventWatch(&SdlDisplay::WatchWindow, this);
    link_->display = nullptr;
    font_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

int SdlDisplay::WatchWindow(void* self, SDL_Event* e) {
    // The window system may lose the window's picture (uncovered, resized, restored): show it again.
    if (e->type == SDL_WINDOWEVENT) {
        switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            static_cast<SdlDisplay*>(self)->windowStale_ = true;
            break;
        default:
            break;
        }
    } else if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
        auto* d = static_cast<SdlDisplay*>(self);
        d->windowStale_ = true;
        d->lastValid_ = false;
    }
    return 0;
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
    if (!renderer_ && !CreateRenderer()) return false;
    return true;
}

bool SdlDisplay::CreateRenderer() {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    RendererChoice choice{true, "headless"};
    if (!softwareOnly_) {
        const char* env = std::getenv("DUSTRUNNER_RENDERER");
        std::string override = env ? env : "";
        choice = ChooseRenderer(override, GraphicsDeviceFound(), "");
        if (!choice.software) {
            if (vsyncWanted_)
                renderer_ = SDL_CreateRenderer(window_, -1, accelerated | SDL_RENDERER_PRESENTVSYNC);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
            if (renderer_) {
                std::string gl = GlRendererString(renderer_);
                choice = ChooseRenderer(override, true, gl);
                if (choice.software) {
                    // OpenGL turned out to be drawn by the processor: SDL's own software renderer does the
                    // game's drawing at a fraction of the cost. The window made for OpenGL goes with it.
                    SDL_DestroyRenderer(renderer_);
                    renderer_ = nullptr;
                    Uint32 flags =
                        SDL_GetWindowFlags(window_) & (SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP);
                    int w = logicalW_, h = logicalH_;
                    SDL_GetWindowSize(window_, &w, &h);
                    SDL_DestroyWindow(window_);
                    window_ =
                        SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                         SDL_WINDOW_RESIZABLE | (flags ? flags : Uint32{SDL_WINDOW_HIDDEN}));
                    if (!window_) return false;
                } else if (!gl.empty()) {
                    rendererName_ = "opengl (" + gl + ")";
                }
            }
        }
    }
    if (!renderer_) {
        // Present the software frame straight into the window, not through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const char* env = std::getenv("DUSTRUNNER_RENDERER");
        if (env && std::string(env) == "sdl-software") {
            // SDL's software renderer drawing every picture itself, into a target texture (for comparisons).
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        } else {
            // The window system's own layout (red, green, blue in the low three bytes, the top one unused),
            // so that showing the frame is a plain copy.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, logicalW_, logicalH_, 32, SDL_PIXELFORMAT_RGB888);
            if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        }
    }
    if (!renderer_) return false;
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    softwareRenderer_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    // The software renderer may carry the vertical-blank flag, but its frames never wait for anything:
    // they are paced by sleeping, or the game would draw as many frames as the processor allows.
    rendererVSync_ = known && !softwareRenderer_ && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    if (softwareRenderer_)
        rendererName_ = "software";
    else if (rendererName_.empty())
        rendererName_ = known ? info.name : "unknown";
    rendererReason_ = choice.reason;
    if (!surface_) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, logicalW_,
                                    logicalH_);
        if (!target_) return false;
        SDL_SetRenderTarget(renderer_, target_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    lastValid_ = false;
    windowStale_ = true;
    return true;
}

bool SdlDisplay::OpenFullScreen(int width, int height, int, int hertz) {
    if (!EnsureWindow(width, height)) return false;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    SDL_ShowWindow(window_);
    open_ = true;
    fullScreen_ = true;
    fullScreenResized_ = false;
    windowStale_ = true;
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
    windowStale_ = true;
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
    Pixmap icon;
    if (iconFile_.empty() || !LoadImageFile(iconFile_, icon) || icon.Empty()) {
        // A small brass star on leather brown, drawn here so that the window has an icon of its own.
        const int n = 32;
        icon = Pixmap(n, n);
        for (int y = 0; y < n; y++)
            for (int x = 0; x < n; x++) {
                float dx = x - 15.5f, dy = y - 15.5f;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::atan2(dy, dx);
                float star = 9.0f + 5.0f * std::cos(5.0f * a);
                const std::uint8_t brass[4] = {0xD8, 0xA2, 0x3A, 0xFF}, leather[4] = {0x5A, 0x34, 0x18, 0xFF};
                if (r < star)
                    std::copy(brass, brass + 4, icon.At(x, y));
                else if (r < 15.5f)
                    std::copy(leather, leather + 4, icon.At(x, y));
            }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                        icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
        iconW_ = icon.width;
        iconH_ = icon.height;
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

void SdlDisplay::MeasureOutput() {
    int pointW = logicalW_, pointH = logicalH_, drawW = logicalW_, drawH = logicalH_;
    if (window_) {
        SDL_GetWindowSize(window_, &pointW, &pointH);
        // What the window system really gave the window is not always what was asked for: full screen
        // without a window manager leaves the window at its old size while SDL records the desktop's.
        int realW = 0, realH = 0;
        const bool real = RealWindowSize(window_, realW, realH);
        if (real && fullScreen_ && (realW != pointW || realH != pointH) && !fullScreenResized_) {
            // Nobody made the window cover the screen: make it so ourselves, once.
            fullScreenResized_ = true;
            CoverDisplay(window_);
        }
        if (surface_) {
            // The window's own pixels.
            if (real) {
                pointW = realW;
                pointH = realH;
            }
            drawW = pointW;
            drawH = pointH;
        } else if (renderer_) {
            SDL_GetRendererOutputSize(renderer_, &drawW, &drawH);
        }
    }
    const Letterbox box = Letterbox::Fit(drawW, drawH, logicalW_, logicalH_);
    if (box != box_ || drawW != drawW_ || drawH != drawH_) windowStale_ = true;
    box_ = box;
    drawW_ = drawW;
    drawH_ = drawH;
    pixelsPerPointX_ = pointW > 0 ? static_cast<double>(drawW) / pointW : 1.0;
    pixelsPerPointY_ = pointH > 0 ? static_cast<double>(drawH) / pointH : 1.0;
}

void SdlDisplay::WindowToLogical(int wx, int wy, int& lx, int& ly) const {
    if (box_.w > 0) {
        box_.ToLogical(wx, wy, pixelsPerPointX_, pixelsPerPointY_, logicalW_, logicalH_, lx, ly);
        return;
    }
    // Nothing shown yet: the window as SDL records it.
    int w = logicalW_, h = logicalH_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Letterbox::Fit(w, h, logicalW_, logicalH_).ToLogical(wx, wy, 1, 1, logicalW_, logicalH_, lx, ly);
}

void SdlDisplay::MoveCursor(int x, int y) {
    if (!window_) return;
    if (box_.w <= 0) MeasureOutput();
    int wx = 0, wy = 0;
    box_.ToWindow(x, y, pixelsPerPointX_, pixelsPerPointY_, logicalW_, logicalH_, wx, wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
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
    // The window's size is measured every frame: a change shows the picture again, fitted anew.
    MeasureOutput();
    // A frame drawn on demand is kept undrawn unless part of it was drawn already.
    const bool defer = drawOnDemand_ && renderer_ && flushed_ == 0;
    // The same drawing over a picture it paints whole gives the same picture: the target keeps it.
    const bool unchanged = !defer && lastValid_ && flushed_ == 0 && frame_->covers && frame_->SameAs(*last_);
    if (unchanged)
        framesReused_++;
    else if (!defer)
        Flush();
    const bool show = !defer && (!unchanged || windowStale_);
    // Only frames presented with flipSync 1 wait for the vertical blank, and only when shown.
    const bool waitForBlank = show && flipSync == 1 && vsyncWanted_ && RendererVSync(true);
    if (!waitForBlank) RendererVSync(false);
    vsyncInEffect_ = waitForBlank;
    if (renderer_ && surface_ && show && window_) {
        SDL_RenderFlush(renderer_);
        if (SDL_Surface* ws = SDL_GetWindowSurface(window_)) {
            CopyFrameToWindow(surface_, ws, box_);
            SDL_UpdateWindowSurface(window_);
            windowStale_ = false;
        }
    }
    if (renderer_ && target_ && show) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (box_.x != 0 || box_.y != 0 || box_.w != drawW_ || box_.h != drawH_) SDL_RenderClear(renderer_);
        SDL_Rect dst{box_.x, box_.y, box_.w, box_.h};
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, target_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
        windowStale_ = false;
    }
    if (renderer_) {
        // The next frame's drawing starts from this frame's picture and clip.
        std::swap(frame_, last_);
        lastValid_ = !defer;
        undrawn_ = defer;
        if (defer) windowStale_ = true;
    }
    frame_->Reset();
    flushed_ = 0;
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

long SdlDisplay::LiveTextures() const {
    return static_cast<long>(link_->live.size());
}

std::string SdlDisplay::LiveTexturesSince(std::uint64_t serial) const {
    std::string sizes;
    for (auto it = link_->live.lower_bound(serial); it != link_->live.end(); ++it)
        sizes += (sizes.empty() ? "" : " ") + std::to_string(it->second.first) + "x" +
                 std::to_string(it->second.second);
    return sizes;
}

long long SdlDisplay::TextureBytes() const {
    return link_->bytes;
}

void SdlDisplay::ResizeWindow(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    windowStale_ = true;
}

bool SdlDisplay::ReadWindow(Pixmap& out) {
    if (!window_ || !renderer_) return false;
    MeasureOutput();
    if (undrawn_ && surface_) {
        // The window shows the frame drawn on demand, as a presented frame would.
        DrawUndrawn();
        if (SDL_Surface* ws = SDL_GetWindowSurface(window_)) {
            CopyFrameToWindow(surface_, ws, box_);
            windowStale_ = false;
        }
    }
    if (surface_) {
        SDL_Surface* ws = SDL_GetWindowSurface(window_);
        if (!ws) return false;
        const int w = std::min(ws->w, drawW_), h = std::min(ws->h, drawH_);
        out = Pixmap(w, h);
        if (SDL_ConvertPixels(w, h, ws->format->format, ws->pixels, ws->pitch, SDL_PIXELFORMAT_ABGR8888,
                              out.rgba.data(), w * 4) != 0)
            return false;
    } else {
        Flush();
        out = Pixmap(drawW_, drawH_);
        SDL_SetRenderTarget(renderer_, nullptr);
        const int rc =
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), drawW_ * 4);
        SDL_SetRenderTarget(renderer_, target_);
        if (rc != 0) return false;
    }
    for (std::size_t i = 3; i < out.rgba.size(); i += 4)
        out.rgba[i] = 255;
    return true;
}

void SdlDisplay::SetBatching(bool on) {
    Flush();
    batching_ = on;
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
    ClipRect r{x, y, std::max(0, w), std::max(0, h)};
    if (clipOn_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    clipOn_ = true;
    clip_ = r;
    Open(Batch::Clip, nullptr, 0, {});
}

void SdlDisplay::ResetViewport() {
    if (!renderer_ || !clipOn_) return;
    clipOn_ = false;
    Open(Batch::Clip, nullptr, 0, {});
}

SdlDisplay::Batch& SdlDisplay::Open(int kind, SDL_Texture* texture, std::uint64_t serial, SDL_Color color) {
    Frame& f = *frame_;
    if (!f.started) {
        f.started = true;
        f.startClipOn = clipOn_;
        f.startClip = clipOn_ ? SDL_Rect{clip_.x, clip_.y, clip_.w, clip_.h} : SDL_Rect{};
    }
    // Without batching, every call is drawn as it comes.
    if (!batching_) Flush();
    if (batching_ && f.batches.size() > flushed_) {
        Batch& b = f.batches.back();
        const bool joins = b.kind == kind && kind != Batch::Clear && kind != Batch::Clip &&
                           b.blend == blend_ && b.serial == serial && b.texture == texture &&
                           b.color.r == color.r && b.color.g == color.g && b.color.b == color.b &&
                           b.color.a == color.a;
        if (joins) return b;
    }
    Batch b;
    b.kind = static_cast<Batch::Kind>(kind);
    b.blend = blend_;
    b.color = color;
    b.texture = texture;
    b.serial = serial;
    b.clipOn = clipOn_;
    b.clip = clipOn_ ? SDL_Rect{clip_.x, clip_.y, clip_.w, clip_.h} : SDL_Rect{};
    b.first = static_cast<int>(kind == Batch::Triangles                        ? f.vertices.size()
                               : kind == Batch::Lines || kind == Batch::Points ? f.points.size()
                                                                               : f.rects.size());
    b.firstIndex = static_cast<int>(f.indices.size());
    f.batches.push_back(b);
    return f.batches.back();
}

bool SdlDisplay::CoversScreen(float left, float top, float right, float bottom) const {
    const bool clipCovers = !clipOn_ || (clip_.x <= 0 && clip_.y <= 0 && clip_.x + clip_.w >= logicalW_ &&
                                         clip_.y + clip_.h >= logicalH_);
    return clipCovers && left <= 0 && top <= 0 && right >= static_cast<float>(logicalW_) &&
           bottom >= static_cast<float>(logicalH_);
}

void SdlDisplay::NoteFirstDraw(bool coversScreen) {
    Frame& f = *frame_;
    if (f.drawn) return;
    f.drawn = true;
    f.covers = coversScreen;
}

SDL_Color SdlDisplay::DrawColor() const {
    return SDL_Color{static_cast<Uint8>(r_), static_cast<Uint8>(g_), static_cast<Uint8>(b_),
                     blend_ == Blend::Solid ? Uint8(255) : ToByte(alpha_)};
}

void SdlDisplay::Cls() {
    if (!renderer_) return;
    NoteFirstDraw(CoversScreen(0, 0, static_cast<float>(logicalW_), static_cast<float>(logicalH_)));
    Open(Batch::Clear, nullptr, 0,
         SDL_Color{static_cast<Uint8>(clsR_), static_cast<Uint8>(clsG_), static_cast<Uint8>(clsB_), 255});
}

void SdlDisplay::DrawRect(float x, float y, float w, float h, bool filled) {
    if (!renderer_) return;
    SDL_Color c = DrawColor();
    NoteFirstDraw(filled && blend_ != Blend::Light && c.a == 255 && CoversScreen(x, y, x + w, y + h));
    Batch& b = Open(filled ? Batch::FillRects : Batch::OutlineRects, nullptr, 0, c);
    frame_->rects.push_back(SDL_FRect{x, y, w, h});
    b.count++;
}

void SdlDisplay::DrawLine(float x1, float y1, float x2, float y2) {
    if (!renderer_) return;
    NoteFirstDraw(false);
    Batch& b = Open(Batch::Lines, nullptr, 0, DrawColor());
    frame_->points.push_back(SDL_FPoint{x1, y1});
    frame_->points.push_back(SDL_FPoint{x2, y2});
    b.count += 2;
}

void SdlDisplay::DrawOval(float x, float y, float w, float h, bool filled) {
    if (!renderer_ || w <= 0 || h <= 0) return;
    NoteFirstDraw(false);
    const int segments = std::clamp(static_cast<int>((w + h) / 2), 12, 96);
    float cx = x + w / 2, cy = y + h / 2;
    std::vector<SDL_FPoint> pts(segments + 1);
    for (int i = 0; i <= segments; i++) {
        float a = 2.0f * static_cast<float>(M_PI) * i / segments;
        pts[i] = {cx + std::cos(a) * w / 2, cy + std::sin(a) * h / 2};
    }
    SDL_Color col = DrawColor();
    if (!filled) {
        Batch& b = Open(Batch::Lines, nullptr, 0, col);
        for (int i = 0; i < segments; i++) {
            frame_->points.push_back(pts[i]);
            frame_->points.push_back(pts[i + 1]);
        }
        b.count += 2 * segments;
        return;
    }
    Batch& b = Open(Batch::Triangles, nullptr, 0, col);
    Frame& f = *frame_;
    for (int i = 0; i < segments; i++) {
        for (const SDL_FPoint& p : {SDL_FPoint{cx, cy}, pts[i], pts[i + 1]}) {
            f.indices.push_back(b.count++);
            f.vertices.push_back({p, col, {0, 0}});
        }
        b.indexCount += 3;
    }
}

void SdlDisplay::Plot(float x, float y) {
    if (!renderer_) return;
    NoteFirstDraw(false);
    Batch& b = Open(Batch::Points, nullptr, 0, DrawColor());
    frame_->points.push_back(SDL_FPoint{x, y});
    b.count++;
}

void SdlDisplay::SetDrawOnDemand(bool on) {
    if (!on) DrawUndrawn();
    drawOnDemand_ = on;
}

void SdlDisplay::DrawUndrawn() {
    if (!undrawn_) return;
    undrawn_ = false;
    // The recorded frame is drawn as Present would have drawn it; the frame being recorded keeps its place.
    std::swap(frame_, last_);
    const std::size_t recording = flushed_;
    flushed_ = 0;
    Flush();
    flushed_ = recording;
    std::swap(frame_, last_);
    lastValid_ = recording == 0;
}

void SdlDisplay::Flush() {
    // A frame skipped by drawing on demand comes first: what follows is drawn over it.
    if (undrawn_) DrawUndrawn();
    Frame& f = *frame_;
    if (!renderer_) {
        flushed_ = f.batches.size();
        return;
    }
    if (flushed_ == 0 && f.started) {
        // The frame starts with the clip it was recorded with.
        if (f.startClipOn)
            SDL_RenderSetClipRect(renderer_, &f.startClip);
        else
            SDL_RenderSetClipRect(renderer_, nullptr);
    }
    for (; flushed_ < f.batches.size(); flushed_++)
        Execute(f.batches[flushed_]);
}

void SdlDisplay::Execute(const Batch& b) {
    const Frame& f = *frame_;
    const SDL_BlendMode mode = ToSdl(b.blend);
    switch (b.kind) {
    case Batch::Clip:
        SDL_RenderSetClipRect(renderer_, b.clipOn ? &b.clip : nullptr);
        return;
    case Batch::Clear:
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, b.color.r, b.color.g, b.color.b, 255);
        if (b.clipOn)
            SDL_RenderFillRect(renderer_, &b.clip);
        else
            SDL_RenderClear(renderer_);
        break;
    case Batch::Triangles:
        if (b.pixels) {
            // The software renderer's pictures are drawn by the display itself.
            RasterQuads(b);
            drawCalls_++;
            return;
        }
        if (b.texture) {
            // The colour and alpha travel with each corner.
            SDL_SetTextureBlendMode(b.texture, mode);
            SDL_SetTextureColorMod(b.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(b.texture, 255);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        SDL_RenderGeometry(renderer_, b.texture, f.vertices.data() + b.first, b.count,
                           f.indices.data() + b.firstIndex, b.indexCount);
        break;
    default:
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, b.color.r, b.color.g, b.color.b, b.color.a);
        if (b.kind == Batch::FillRects)
            SDL_RenderFillRectsF(renderer_, f.rects.data() + b.first, b.count);
        else if (b.kind == Batch::OutlineRects)
            SDL_RenderDrawRectsF(renderer_, f.rects.data() + b.first, b.count);
        else if (b.kind == Batch::Points)
            SDL_RenderDrawPointsF(renderer_, f.points.data() + b.first, b.count);
        else
            for (int i = 0; i + 1 < b.count; i += 2)
                SDL_RenderDrawLineF(renderer_, f.points[b.first + i].x, f.points[b.first + i].y,
                                    f.points[b.first + i + 1].x, f.points[b.first + i + 1].y);
        break;
    }
    drawCalls_++;
}

void SdlDisplay::RasterQuads(const Batch& b) {
    // What the renderer was given before is drawn first.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    QuadRaster::Target target;
    target.pixels = static_cast<std::uint32_t*>(surface_->pixels);
    target.width = surface_->w;
    target.height = surface_->h;
    target.pitch = surface_->pitch / 4;
    target.clipRight = surface_->w;
    target.clipBottom = surface_->h;
    if (b.clipOn) {
        target.clipLeft = std::clamp(b.clip.x, 0, surface_->w);
        target.clipTop = std::clamp(b.clip.y, 0, surface_->h);
        target.clipRight = std::clamp(b.clip.x + b.clip.w, target.clipLeft, surface_->w);
        target.clipBottom = std::clamp(b.clip.y + b.clip.h, target.clipTop, surface_->h);
    }
    const QuadRaster::Source source{b.pixels, b.texW, b.texH};
    const QuadRaster::Mode mode = b.blend == Blend::Solid   ? QuadRaster::Mode::Solid
                                  : b.blend == Blend::Light ? QuadRaster::Mode::Light
                                                            : QuadRaster::Mode::Alpha;
    const SDL_Vertex* v = frame_->vertices.data() + b.first;
    for (int i = 0; i + 3 < b.count; i += 4, v += 4) {
        QuadRaster::Quad q;
        for (int c = 0; c < 4; c++) {
            q.x[c] = v[c].position.x;
            q.y[c] = v[c].position.y;
        }
        q.u0 = v[0].tex_coord.x * b.texW;
        q.v0 = v[0].tex_coord.y * b.texH;
        q.u1 = v[2].tex_coord.x * b.texW;
        q.v1 = v[2].tex_coord.y * b.texH;
        q.r = v[0].color.r;
        q.g = v[0].color.g;
        q.b = v[0].color.b;
        q.a = v[0].color.a;
        // A picture without a see-through texel, not faded, covers what is under it: no blend needed.
        const bool covers = mode == QuadRaster::Mode::Alpha && b.opaque && q.a == 255;
        QuadRaster::Draw(target, source, covers ? QuadRaster::Mode::Solid : mode, q);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlDisplay::ForgetTexture(const void* key) {
    // Drawing recorded with a texture about to go is done first.
    const Frame& f = *frame_;
    for (std::size_t i = flushed_; i < f.batches.size(); i++)
        if ((f.batches[i].texture && f.batches[i].texture == key) ||
            (f.batches[i].pixels && static_cast<const void*>(f.batches[i].pixels) == key)) {
            Flush();
            break;
        }
    // An undrawn frame that names it is drawn while the texture is still there.
    if (undrawn_)
        for (const auto& b : last_->batches)
            if ((b.texture && b.texture == key) || (b.pixels && static_cast<const void*>(b.pixels) == key)) {
                DrawUndrawn();
                break;
            }
    // The last frame names it no more: its serial never returns, so the frames cannot match again.
}

std::shared_ptr<Texture> SdlDisplay::CreateTexture(const Pixmap& pixels, int flags) {
    if (!renderer_ && !EnsureWindow(logicalW_, logicalH_)) return nullptr;
    if (pixels.Empty()) return nullptr;
    if (surface_) {
        // The software renderer's pictures are drawn by the display itself: ARGB, held once.
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(pixels.width) * pixels.height);
        bool opaque = true;
        for (std::size_t i = 0; i < argb.size(); i++) {
            const std::uint8_t* p = pixels.rgba.data() + i * 4;
            argb[i] =
                (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
            opaque = opaque && p[3] == 255;
        }
        return std::make_shared<SdlTexture>(std::move(argb), pixels.width, pixels.height, nextSerial_++,
                                            opaque, link_);
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(t, (flags & imageflags::Filtered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    bool opaque = true;
    for (std::size_t i = 3; opaque && i < pixels.rgba.size(); i += 4)
        opaque = pixels.rgba[i] == 255;
    return std::make_shared<SdlTexture>(t, pixels.width, pixels.height, nextSerial_++, opaque, link_);
}

void SdlDisplay::AddQuad(SDL_Texture* texture, const std::uint32_t* pixels, std::uint64_t serial, bool opaque,
                         int texW, int texH, int sx, int sy, int sw, int sh, float x, float y, float hx,
                         float hy, SDL_Color color) {
    // A point (u, v) of the picture lands at (x, y) + turn((u - hx) * scaleX, (v - hy) * scaleY): the
    // handle lands on (x, y), a negative scale mirrors about it and the turn is clockwise about it.
    float c = 1, s = 0;
    if (rotation_ != 0.0f) {
        const float rad = rotation_ * static_cast<float>(M_PI) / 180.0f;
        c = std::cos(rad);
        s = std::sin(rad);
    }
    const float l = -hx * scaleX_, r = (sw - hx) * scaleX_, t = -hy * scaleY_, bt = (sh - hy) * scaleY_;
    const float u0 = static_cast<float>(sx) / texW, u1 = static_cast<float>(sx + sw) / texW;
    const float v0 = static_cast<float>(sy) / texH, v1 = static_cast<float>(sy + sh) / texH;
    auto corner = [&](float px, float py, float u, float v) {
        return SDL_Vertex{{x + px * c - py * s, y + px * s + py * c}, color, {u, v}};
    };
    const SDL_Vertex quad[4] = {corner(l, t, u0, v0), corner(r, t, u1, v0), corner(r, bt, u1, v1),
                                corner(l, bt, u0, v1)};
    const bool square = rotation_ == 0.0f;
    const float left = std::min(quad[0].position.x, quad[2].position.x);
    const float right = std::max(quad[0].position.x, quad[2].position.x);
    const float top = std::min(quad[0].position.y, quad[2].position.y);
    const float bottom = std::max(quad[0].position.y, quad[2].position.y);
    NoteFirstDraw(square &&
                  (blend_ == Blend::Solid || (blend_ == Blend::Alpha && opaque && color.a == 255)) &&
                  CoversScreen(left, top, right, bottom));
    Batch& b = Open(Batch::Triangles, texture, serial, SDL_Color{});
    b.pixels = pixels;
    b.opaque = opaque;
    b.texW = texW;
    b.texH = texH;
    Frame& f = *frame_;
    for (int i : {0, 1, 2, 0, 2, 3})
        f.indices.push_back(b.count + i);
    f.vertices.insert(f.vertices.end(), quad, quad + 4);
    b.count += 4;
    b.indexCount += 6;
}

void SdlDisplay::DrawTexture(const Texture& tex, int sx, int sy, int sw, int sh, float x, float y, float hx,
                             float hy) {
    if (!renderer_ || sw <= 0 || sh <= 0) return;
    auto& t = static_cast<const SdlTexture&>(tex);
    AddQuad(t.tex, t.tex ? nullptr : t.pixels.data(), t.serial, t.opaque, t.w, t.h, sx, sy, sw, sh, x, y, hx,
            hy, DrawColor());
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
    if (surface_) {
        f->pixels.resize(static_cast<std::size_t>(atlas.width) * atlas.height);
        for (std::size_t i = 0; i < f->pixels.size(); i++)
            f->pixels[i] = (std::uint32_t{atlas.rgba[i * 4 + 3]} << 24) | 0xFFFFFFu;
    } else {
        f->atlas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                     atlas.width, atlas.height);
        if (!f->atlas) return false;
        SDL_UpdateTexture(f->atlas, nullptr, atlas.rgba.data(), atlas.width * 4);
    }
    f->serial = nextSerial_++;
    f->atlasW = atlas.width;
    f->atlasH = atlas.height;
    font_ = std::move(f);
    return true;
}

void SdlDisplay::DrawDefaultText(const std::string& utf8, float x, float y) {
    if (!font_ && (fontTried_ || !LoadDefaultFont())) return;
    // The built-in text is laid over the screen (or added to it in the light blend), never copied solid.
    const Blend blend = blend_;
    const float rotation = rotation_;
    blend_ = blend == Blend::Light ? Blend::Light : Blend::Alpha;
    rotation_ = 0;
    SDL_Color col{static_cast<Uint8>(r_), static_cast<Uint8>(g_), static_cast<Uint8>(b_), ToByte(alpha_)};
    const float sx = scaleX_, sy = scaleY_;
    scaleX_ = scaleY_ = 1;
    float pen = x;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp >= 256 || !font_->glyphs[cp].present) continue; // characters the font lacks are skipped
        auto& g = font_->glyphs[cp];
        if (g.src.w > 0 && g.src.h > 0) {
            // Scaled about the glyph's own corner, as a stretched copy of it.
            scaleX_ = sx;
            scaleY_ = sy;
            AddQuad(font_->atlas, font_->atlas ? nullptr : font_->pixels.data(), font_->serial, false,
                    font_->atlasW, font_->atlasH, g.src.x, g.src.y, g.src.w, g.src.h, pen + g.bearingX * sx,
                    y + (font_->ascender - g.bearingY) * sy, 0, 0, col);
            scaleX_ = scaleY_ = 1;
        }
        pen += g.advance * sx;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    blend_ = blend;
    rotation_ = rotation;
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
    if (!renderer_ || (!target_ && !surface_)) return false;
    Flush();
    out = Pixmap(logicalW_, logicalH_);
    SDL_Rect all{0, 0, logicalW_, logicalH_};
    SDL_RenderSetClipRect(renderer_, nullptr);
    int rc = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), logicalW_ * 4);
    SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    if (clipOn_) SDL_RenderSetClipRect(renderer_, &clip);
    if (rc != 0) return false;
    for (size_t i = 3; i < out.rgba.size(); i += 4)
        out.rgba[i] = 255;
    return true;
}

} // namespace platform
