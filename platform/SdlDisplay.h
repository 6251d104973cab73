#pragma once

#include "platform/Clock.h"
#include "platform/Display.h"

#include <functional>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontFace;

// The display on SDL2's 2D renderer. Every frame is drawn into an 800x600 target texture, which is then
// scaled with letterboxing into the window (or the full-screen desktop) when it is presented, so the
// logical frame can be read back exactly and the window may have any size.
class SdlDisplay : public Display {
public:
    // softwareOnly: use the software renderer (headless runs). The clock paces frames when the
    // vertical blank does not.
    SdlDisplay(Clock& clock, bool softwareOnly, int logicalWidth = 800, int logicalHeight = 600);
    ~SdlDisplay() override;

    int CountModes() override;
    bool ModeExists(int width, int height, int depth) override;
    bool RendererAvailable(Renderer r) override;
    bool SelectRenderer(Renderer r) override;
    int DesktopRefreshRate() override;
    void DesktopSize(int& width, int& height) override;

    bool OpenFullScreen(int width, int height, int depth, int hertz) override;
    bool OpenWindow(int width, int height, int hertz) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool IsFullScreen() const override { return fullScreen_; }

    // The title is kept and given to the window when it is made (the title is set before the display
    // opens).
    void SetTitle(const std::string& title) override;
    // The title the window system shows; "" while there is no window.
    std::string WindowTitle() const;
    int WindowHandle() override;
    void WindowPosition(int& x, int& y) override;
    void ClientPosition(int& x, int& y) override;
    void CentreWindow() override;
    void AddMinimiseBox() override;
    void SetIcon() override;
    void Minimise() override;
    bool IsForeground() override;
    void ShowCursor(bool show) override;
    void MoveCursor(int x, int y) override;

    // With the vertical-blank wait wanted, the renderer is made with it, and frames presented with
    // flipSync 1 wait for it; frames presented with 0 or -1 never do. When the renderer cannot wait (the
    // software renderer, a driver without it) frames are paced by sleeping.
    void Present(int flipSync) override;
    void SetVSync(bool on) override;
    long Presents() const override { return presents_; }
    bool VSyncInEffect() const override { return vsyncInEffect_; }

    void SetBlend(Blend b) override { blend_ = b; }
    Blend GetBlend() const override { return blend_; }
    void SetColor(int r, int g, int b) override;
    void GetColor(int& r, int& g, int& b) const override;
    void SetAlpha(float a) override { alpha_ = a; }
    float GetAlpha() const override { return alpha_; }
    void SetScale(float sx, float sy) override;
    void GetScale(float& sx, float& sy) const override;
    void SetRotation(float degrees) override { rotation_ = degrees; }
    float GetRotation() const override { return rotation_; }
    void SetClsColor(int r, int g, int b) override;
    void SetViewport(int x, int y, int w, int h) override;
    void ResetViewport() override;

    void Cls() override;
    void DrawRect(float x, float y, float w, float h, bool filled) override;
    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawOval(float x, float y, float w, float h, bool filled) override;
    void Plot(float x, float y) override;

    std::shared_ptr<Texture> CreateTexture(const Pixmap& pixels, int flags) override;
    void DrawTexture(const Texture& tex, int sx, int sy, int sw, int sh, float x, float y, float hx,
                     float hy) override;

    void DrawDefaultText(const std::string& utf8, float x, float y) override;
    int DefaultTextWidth(const std::string& utf8) override;
    int DefaultTextHeight() override;

    bool ReadPixels(Pixmap& out) override;

    // Called after every presented frame (the script harness advances its clock here).
    void SetPresentHook(std::function<void()> hook) { presentHook_ = std::move(hook); }
    // Converts window coordinates into logical-screen coordinates (letterbox aware).
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const;

    SDL_Renderer* Sdl() const { return renderer_; }

private:
    bool EnsureWindow(int width, int height);
    void ApplyDrawColor();
    // Switches the renderer's vertical-blank wait when it can; returns whether it waits now.
    bool RendererVSync(bool on);
    void FitDestination(int& dx, int& dy, int& dw, int& dh) const;
    bool LoadDefaultFont();

    Clock& clock_;
    bool softwareOnly_;
    bool softwareRenderer_ = false;
    int logicalW_, logicalH_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    bool open_ = false;
    bool fullScreen_ = false;
    bool vsyncInEffect_ = false;
    bool vsyncWanted_ = false;
    bool rendererVSync_ = false; // the renderer waits for the vertical blank now
    int hertz_ = 60;
    std::string title_;
    long presents_ = 0;
    double lastPresent_ = 0;
    std::function<void()> presentHook_;

    Blend blend_ = Blend::Alpha;
    int r_ = 255, g_ = 255, b_ = 255;
    float alpha_ = 1.0f;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int clsR_ = 0, clsG_ = 0, clsB_ = 0;

    struct DefaultFont;
    std::unique_ptr<DefaultFont> font_;
    bool fontTried_ = false;
};

} // namespace platform
