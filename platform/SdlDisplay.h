#pragma once

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Letterbox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;
union SDL_Event;

namespace platform {

class FontFace;

// Which of SDL's renderers the display uses on this machine: the accelerated (OpenGL) one on a real graphics
// card, SDL's software renderer where OpenGL would only be a software rasteriser.
struct RendererChoice {
    bool software = false;
    std::string reason; // for the debug log
};
// override: "software" or "opengl" forces that renderer (DUSTRUNNER_RENDERER); anything else lets the
// machine decide. deviceFound: the machine has a graphics device node; glRenderer: the OpenGL renderer
// string (empty when it was not asked or could not be read).
RendererChoice ChooseRenderer(const std::string& override, bool deviceFound, const std::string& glRenderer);
// Whether an OpenGL renderer string names a software rasteriser (llvmpipe, softpipe, swrast).
bool IsSoftwareRasteriser(const std::string& glRenderer);

// The display on SDL2's 2D renderer. Every frame is drawn into an 800x600 picture (a target texture with
// OpenGL, a surface in memory with the software renderer), which is then letterboxed into the window's
// drawable area, measured every frame, when it is presented: the logical frame can be read back exactly
// and the window may have any size. On the software renderer, pictures are drawn into that surface by the
// display's own quad rasteriser (QuadRaster), and only rectangles, lines, ovals and points go through SDL.
//
// Drawing calls are recorded for the frame and handed to the renderer in batches: consecutive pictures of
// the same texture and blend (and consecutive rectangles, lines or points of one colour and blend) go as
// one call, so the order on screen is the order of the calls. A batch ends at every change of picture,
// blend, clip or target. A frame whose recorded calls equal the last frame's, and which paints the whole
// screen before anything else, is not drawn again: the target still holds that picture, and the window is
// only refreshed when the window system lost it.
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
    // Gives the window the picture of the icon file (see SetIconFile); without one, a small brass star
    // drawn here.
    void SetIcon() override;
    // The picture (PNG) SetIcon gives the window; read when SetIcon runs. A file that cannot be read leaves
    // the drawn star.
    void SetIconFile(const std::string& path) { iconFile_ = path; }
    // The size of the picture the window was last given as its icon (0 by 0 before any).
    void IconSize(int& width, int& height) const {
        width = iconW_;
        height = iconH_;
    }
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
    // Converts window coordinates into logical-screen coordinates, through the letterbox the last frame
    // was shown in (points on the bars fall outside the logical screen).
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const;
    // Where the logical screen is shown in the window's drawable area, as measured for the last frame.
    Letterbox ShownAt() const { return box_; }
    // Resizes the window (as the user dragging its border would).
    void ResizeWindow(int width, int height);
    // Reads what the window shows now, bars included (the size of its drawable area).
    bool ReadWindow(Pixmap& out);
    // Pictures this display holds now, and their pixels' size in bytes.
    long LiveTextures() const;
    // The sizes of the pictures alive that were made from the given serial on (NextSerial() taken
    // earlier), as "WxH WxH ..."; "" when there are none.
    std::string LiveTexturesSince(std::uint64_t serial) const;
    std::uint64_t NextSerial() const { return nextSerial_; }
    long long TextureBytes() const;

    SDL_Renderer* Sdl() const { return renderer_; }

    // "software" or "opengl" (with the OpenGL renderer string when known); "" before the renderer exists.
    std::string RendererName() const override { return rendererName_; }
    // Why that renderer was chosen.
    std::string RendererReason() const override { return rendererReason_; }
    // Batching off hands every drawing call to the renderer on its own (for comparisons).
    void SetBatching(bool on);
    // Renderer calls made for drawing so far (one per batch), and frames whose drawing was skipped
    // because the picture did not change.
    long DrawCalls() const { return drawCalls_; }
    long FramesReused() const { return framesReused_; }
    // Drawing on demand: frames are recorded and presented (the present hook runs, the clock moves) but not
    // drawn; the last recorded frame is drawn when its pixels are read (ReadPixels, ReadWindow). A frame that
    // does not paint the whole screen is then drawn over the last picture drawn, not over its own
    // predecessor. For runs that play fast and look now and then.
    void SetDrawOnDemand(bool on);
    bool DrawOnDemand() const { return drawOnDemand_; }

    struct TextureLink;
    // Called by a texture of this display just before it goes (key: its SDL texture or its pixels).
    void ForgetTexture(const void* key);

private:
    struct Batch;
    struct Frame;
    bool EnsureWindow(int width, int height);
    // Switches the renderer's vertical-blank wait when it can; returns whether it waits now.
    bool RendererVSync(bool on);
    // Measures the window's drawable area and fits the letterbox into it.
    void MeasureOutput();
    bool LoadDefaultFont();
    bool CreateRenderer();
    // Recording.
    Batch& Open(int kind, SDL_Texture* texture, std::uint64_t serial, SDL_Color color);
    void NoteFirstDraw(bool coversScreen);
    bool CoversScreen(float left, float top, float right, float bottom) const;
    void AddQuad(SDL_Texture* texture, const std::uint32_t* pixels, std::uint64_t serial, bool opaque,
                 int texW, int texH, int sx, int sy, int sw, int sh, float x, float y, float hx, float hy,
                 SDL_Color color);
    void RasterQuads(const Batch& b);
    SDL_Color DrawColor() const;
    // Hands the recorded batches not yet drawn to the renderer.
    void Flush();
    // Draws the last recorded frame when drawing on demand skipped it.
    void DrawUndrawn();
    void Execute(const Batch& b);
    static int WatchWindow(void* self, SDL_Event* e);

    Clock& clock_;
    bool softwareOnly_;
    bool softwareRenderer_ = false;
    int logicalW_, logicalH_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    // The software renderer draws into this picture of the logical screen; pictures are drawn into it by
    // the display's own quad rasteriser, and it is copied into the window's surface when presented.
    SDL_Surface* surface_ = nullptr;
    bool open_ = false;
    bool fullScreen_ = false;
    bool vsyncInEffect_ = false;
    Letterbox box_;             // where the last frame was shown
    int drawW_ = 0, drawH_ = 0; // the drawable area then
    double pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
    bool fullScreenResized_ = false; // the window was made to cover the screen by us
    bool vsyncWanted_ = false;
    bool rendererVSync_ = false; // the renderer waits for the vertical blank now
    int hertz_ = 60;
    std::string title_;
    std::string iconFile_;
    int iconW_ = 0, iconH_ = 0;
    long presents_ = 0;
    double lastPresent_ = 0;
    std::function<void()> presentHook_;

    Blend blend_ = Blend::Alpha;
    int r_ = 255, g_ = 255, b_ = 255;
    float alpha_ = 1.0f;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int clsR_ = 0, clsG_ = 0, clsB_ = 0;
    bool clipOn_ = false;
    struct ClipRect {
        int x = 0, y = 0, w = 0, h = 0;
    } clip_;

    std::unique_ptr<Frame> frame_, last_;
    std::size_t flushed_ = 0; // batches of frame_ already drawn
    bool lastValid_ = false;  // the target holds last_'s picture
    bool windowStale_ = true; // the window does not show the target's picture
    bool drawOnDemand_ = false;
    bool undrawn_ = false; // last_ was recorded and presented but not drawn
    bool batching_ = true;
    long drawCalls_ = 0, framesReused_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::shared_ptr<TextureLink> link_;
    std::string rendererName_, rendererReason_;

    struct DefaultFont;
    std::unique_ptr<DefaultFont> font_;
    bool fontTried_ = false;
};

} // namespace platform
