/*
 * Wraps a platform::Display for tests. Every method forwards to the display held by reference. The
 * rect, line, plot, texture and text drawing methods, which have no inline body here, also add a
 * Call to calls. UiWorld::Record installs the wrapper through OverrideDisplay and clears calls. A
 * test then draws, filters the log with Of and compares positions, source rectangles, colour,
 * blend, scale, alpha and rotation. Ovals, Cls, the viewport and the state setters reach the real
 * display but leave no entry.
 */
#pragma once

#include "platform/Display.h"

#include <string>
#include <vector>

// Passes every call to the real display and remembers the drawing calls with the state they were made in.
class RecordingDisplay : public platform::Display {
public:
    // The defaults are a neutral state: white, opaque, scale 1, no rotation and alpha blending.
    // ButtonTest uses a default Call to stand for "nothing was drawn".
    struct Call {
        std::string what; // "texture", "rect", "line", "text", "plot"
        float x = 0, y = 0, w = 0, h = 0;
        // Source rectangle inside the texture, from DrawTexture's sx, sy, sw and sh arguments.
        int sx = 0, sy = 0, sw = 0, sh = 0;
        // The display state when the call was made. ButtonTest relies on these to tell a glow pass
        // (scale 2, rotation 30) from the button pass drawn before it (scale 1).
        float scaleX = 1, scaleY = 1, alpha = 1, rotation = 0;
        // A texture's red channel is how DialogTest tells letters (255), cursor (0) and dots (150)
        // apart.
        int r = 255, g = 255, b = 255;
        platform::Blend blend = platform::Blend::Alpha;
        std::string text;
    };

    // Only a reference is kept, so the wrapped display must outlive the recorder. UiWorld destroys
    // the recorder before the platform that owns the display.
    explicit RecordingDisplay(platform::Display& real) : d_(real) {}
    // Public so tests can clear it between draws; otherwise it keeps growing for as long as the
    // recorder is installed.
    std::vector<Call> calls;
    // Tests pass a kind such as "texture" or "rect" and read the result in drawing order, taking
    // back() as the latest draw.
    std::vector<Call> Of(const std::string& what) const;

    int CountModes() override { return d_.CountModes(); }
    bool ModeExists(int w, int h, int depth) override { return d_.ModeExists(w, h, depth); }
    bool RendererAvailable(platform::Renderer r) override { return d_.RendererAvailable(r); }
    bool SelectRenderer(platform::Renderer r) override { return d_.SelectRenderer(r); }
    std::string RendererName() const override { return d_.RendererName(); }
    std::string RendererReason() const override { return d_.RendererReason(); }
    int DesktopRefreshRate() override { return d_.DesktopRefreshRate(); }
    void DesktopSize(int& w, int& h) override { d_.DesktopSize(w, h); }
    bool OpenFullScreen(int w, int h, int depth, int hz) override {
        return d_.OpenFullScreen(w, h, depth, hz);
    }
    bool OpenWindow(int w, int h, int hz) override { return d_.OpenWindow(w, h, hz); }
    void Close() override { d_.Close(); }
    bool IsOpen() const override { return d_.IsOpen(); }
    bool IsFullScreen() const override { return d_.IsFullScreen(); }
    void SetTitle(const std::string& t) override { d_.SetTitle(t); }
    int WindowHandle() override { return d_.WindowHandle(); }
    void WindowPosition(int& x, int& y) override { d_.WindowPosition(x, y); }
    void ClientPosition(int& x, int& y) override { d_.ClientPosition(x, y); }
    void CentreWindow() override { d_.CentreWindow(); }
    void AddMinimiseBox() override { d_.AddMinimiseBox(); }
    void SetIcon() override { d_.SetIcon(); }
    void Minimise() override { d_.Minimise(); }
    bool IsForeground() override { return d_.IsForeground(); }
    void ShowCursor(bool show) override { d_.ShowCursor(show); }
    void MoveCursor(int x, int y) override { d_.MoveCursor(x, y); }
    void Present(int flipSync) override { d_.Present(flipSync); }
    long Presents() const override { return d_.Presents(); }
    bool VSyncInEffect() const override { return d_.VSyncInEffect(); }
    void SetBlend(platform::Blend b) override { d_.SetBlend(b); }
    platform::Blend GetBlend() const override { return d_.GetBlend(); }
    void SetColor(int r, int g, int b) override { d_.SetColor(r, g, b); }
    void GetColor(int& r, int& g, int& b) const override { d_.GetColor(r, g, b); }
    void SetAlpha(float a) override { d_.SetAlpha(a); }
    float GetAlpha() const override { return d_.GetAlpha(); }
    void SetScale(float sx, float sy) override { d_.SetScale(sx, sy); }
    void GetScale(float& sx, float& sy) const override { d_.GetScale(sx, sy); }
    void SetRotation(float deg) override { d_.SetRotation(deg); }
    float GetRotation() const override { return d_.GetRotation(); }
    void SetClsColor(int r, int g, int b) override { d_.SetClsColor(r, g, b); }
    void SetViewport(int x, int y, int w, int h) override { d_.SetViewport(x, y, w, h); }
    void ResetViewport() override { d_.ResetViewport(); }
    void Cls() override { d_.Cls(); }
    void DrawRect(float x, float y, float w, float h, bool filled) override;
    void DrawLine(float x1, float y1, float x2, float y2) override;
    // Forwarded with no record, so ovals never show up in calls.
    void DrawOval(float x, float y, float w, float h, bool filled) override {
        d_.DrawOval(x, y, w, h, filled);
    }
    void Plot(float x, float y) override;
    std::shared_ptr<platform::Texture> CreateTexture(const platform::Pixmap& p, int flags) override {
        return d_.CreateTexture(p, flags);
    }
    void DrawTexture(const platform::Texture& tex, int sx, int sy, int sw, int sh, float x, float y, float hx,
                     float hy) override;
    void DrawDefaultText(const std::string& utf8, float x, float y) override;
    int DefaultTextWidth(const std::string& utf8) override { return d_.DefaultTextWidth(utf8); }
    int DefaultTextHeight() override { return d_.DefaultTextHeight(); }
    bool ReadPixels(platform::Pixmap& out) override { return d_.ReadPixels(out); }

private:
    Call State(const std::string& what) const;
    platform::Display& d_;
};
