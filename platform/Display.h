#pragma once

#include "platform/Pixmap.h"
#include "platform/Texture.h"

#include <memory>
#include <string>

namespace platform {

enum class Blend { Solid, Alpha, Light };
enum class Renderer { DirectX, OpenGL };

// Image flags passed through from the game's loaders.
namespace imageflags {
constexpr int Filtered = 1; // smooth scaling (otherwise nearest pixel)
}

// The window or full-screen display with the 800x600 logical screen, and the 2D drawing on it.
// Drawing state (blend, colour, alpha, scale, rotation) is global, as the game expects.
class Display {
public:
    virtual ~Display() = default;

    // Modes and renderers.
    virtual int CountModes() = 0;
    virtual bool ModeExists(int width, int height, int depth) = 0;
    virtual bool RendererAvailable(Renderer r) = 0;
    virtual bool SelectRenderer(Renderer r) = 0;
    virtual int DesktopRefreshRate() = 0;
    virtual void DesktopSize(int& width, int& height) = 0;

    // Opening and closing. Opening replaces a display that is already open.
    virtual bool OpenFullScreen(int width, int height, int depth, int hertz) = 0;
    virtual bool OpenWindow(int width, int height, int hertz) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsFullScreen() const = 0;

    // Window.
    virtual void SetTitle(const std::string& title) = 0;
    virtual int WindowHandle() = 0; // 0 when no window
    virtual void WindowPosition(int& x, int& y) = 0;
    virtual void ClientPosition(int& x, int& y) = 0;
    virtual void CentreWindow() = 0;
    virtual void AddMinimiseBox() = 0;
    virtual void SetIcon() = 0;
    virtual void Minimise() = 0;
    virtual bool IsForeground() = 0;
    virtual void ShowCursor(bool show) = 0;
    virtual void MoveCursor(int x, int y) = 0; // logical coordinates

    // Frame. flipSync: 1 wait for the vertical blank, 0 at once, -1 paced to the refresh rate.
    virtual void Present(int flipSync) = 0;
    // Whether frames presented with flipSync 1 should wait for the vertical blank (the "VSync" setting).
    // A display that cannot wait for it paces those frames to the refresh rate instead.
    virtual void SetVSync(bool) {}
    virtual long Presents() const = 0;
    virtual bool VSyncInEffect() const = 0;

    // Drawing state.
    virtual void SetBlend(Blend b) = 0;
    virtual Blend GetBlend() const = 0;
    virtual void SetColor(int r, int g, int b) = 0;
    virtual void GetColor(int& r, int& g, int& b) const = 0;
    virtual void SetAlpha(float a) = 0;
    virtual float GetAlpha() const = 0;
    virtual void SetScale(float sx, float sy) = 0;
    virtual void GetScale(float& sx, float& sy) const = 0;
    virtual void SetRotation(float degrees) = 0;
    virtual float GetRotation() const = 0;
    virtual void SetClsColor(int r, int g, int b) = 0;
    virtual void SetViewport(int x, int y, int w, int h) = 0;
    virtual void ResetViewport() = 0;

    // Drawing.
    virtual void Cls() = 0;
    virtual void DrawRect(float x, float y, float w, float h, bool filled = true) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
    virtual void DrawOval(float x, float y, float w, float h, bool filled = true) = 0;
    virtual void Plot(float x, float y) = 0;

    virtual std::shared_ptr<Texture> CreateTexture(const Pixmap& pixels, int flags) = 0;
    // Draws the source rectangle (sx, sy, sw, sh) of a texture with its handle (hx, hy) at (x, y),
    // under the current colour, alpha, scale (negative flips), rotation about the handle and blend.
    virtual void DrawTexture(const Texture& tex, int sx, int sy, int sw, int sh, float x, float y, float hx,
                             float hy) = 0;

    // Built-in text for framework panels and messages (no game font needed).
    virtual void DrawDefaultText(const std::string& utf8, float x, float y) = 0;
    virtual int DefaultTextWidth(const std::string& utf8) = 0;
    virtual int DefaultTextHeight() = 0;

    // Reads the logical frame drawn so far.
    virtual bool ReadPixels(Pixmap& out) = 0;

    // The renderer in use, for the state dump and the debug log ("" when there is none yet).
    virtual std::string RendererName() const { return ""; }
    // Why the renderer was chosen, for the debug log.
    virtual std::string RendererReason() const { return ""; }
};

} // namespace platform
