/*
 * Gives the graphics tests a headless platform whose display is swapped for a recorder.
 * RecordingDisplay answers every Display query with a fixed value and turns each drawing-state
 * change and draw into a text line in calls, while keeping the state so that each getter returns
 * what was last set. GfxFixture creates a temporary folder and a headless platform inside it,
 * installs that platform as the global services, swaps in the recorder and creates the TGame that
 * the global Game points to. TearDown undoes these steps in reverse order. Tests that need real
 * pixels put the platform's own display back.
 */
#pragma once

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A display that writes down every drawing-state change and draw, in order.
class RecordingDisplay : public platform::Display {
public:
    // One entry per logged call, in call order; tests clear it before the step they check.
    std::vector<std::string> calls;
    // These start at white, full alpha, unit scale, no rotation and alpha blending, so a draw that
    // restores state logs "color 255,255,255" and "alpha 1".
    int r_ = 255, g_ = 255, b_ = 255;
    float alpha_ = 1, sx_ = 1, sy_ = 1, rot_ = 0;
    platform::Blend blend_ = platform::Blend::Alpha;

    // %g keeps the expected strings short: 0.5 prints as "0.5", 1.0 as "1" and 45.0 as "45".
    static std::string F(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    void Log(const std::string& s) { calls.push_back(s); }

    // Fixed answers: one mode, every mode and renderer accepted, an 800 x 600 desktop at 60 Hz,
    // and a window that is always open.
    int CountModes() override { return 1; }
    bool ModeExists(int, int, int) override { return true; }
    bool RendererAvailable(platform::Renderer) override { return true; }
    bool SelectRenderer(platform::Renderer) override { return true; }
    int DesktopRefreshRate() override { return 60; }
    void DesktopSize(int& w, int& h) override { w = 800, h = 600; }
    bool OpenFullScreen(int, int, int, int) override { return true; }
    bool OpenWindow(int, int, int) override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    bool IsFullScreen() const override { return false; }
    void SetTitle(const std::string&) override {}
    int WindowHandle() override { return 1; }
    void WindowPosition(int& x, int& y) override { x = y = 0; }
    void ClientPosition(int& x, int& y) override { x = y = 0; }
    void CentreWindow() override {}
    void AddMinimiseBox() override {}
    void SetIcon() override {}
    void Minimise() override {}
    bool IsForeground() override { return true; }
    void ShowCursor(bool) override {}
    void MoveCursor(int, int) override {}
    void Present(int) override { Log("present"); }
    // Stays 0 even though each Present is logged.
    long Presents() const override { return 0; }
    bool VSyncInEffect() const override { return false; }
    void SetBlend(platform::Blend b) override {
        blend_ = b;
        Log(std::string("blend ") + (b == platform::Blend::Solid   ? "solid"
                                     : b == platform::Blend::Alpha ? "alpha"
                                                                   : "light"));
    }
    platform::Blend GetBlend() const override { return blend_; }
    void SetColor(int r, int g, int b) override {
        r_ = r, g_ = g, b_ = b;
        Log("color " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
    }
    void GetColor(int& r, int& g, int& b) const override { r = r_, g = g_, b = b_; }
    void SetAlpha(float a) override {
        alpha_ = a;
        Log("alpha " + F(a));
    }
    float GetAlpha() const override { return alpha_; }
    void SetScale(float sx, float sy) override {
        sx_ = sx, sy_ = sy;
        Log("scale " + F(sx) + "," + F(sy));
    }
    void GetScale(float& sx, float& sy) const override { sx = sx_, sy = sy_; }
    void SetRotation(float d) override {
        rot_ = d;
        Log("rotation " + F(d));
    }
    float GetRotation() const override { return rot_; }
    void SetClsColor(int, int, int) override {}
    void SetViewport(int x, int y, int w, int h) override {
        Log("viewport " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
            std::to_string(h));
    }
    void ResetViewport() override { Log("viewport reset"); }
    void Cls() override {}
    void DrawRect(float x, float y, float w, float h, bool) override {
        Log("rect " + F(x) + "," + F(y) + "," + F(w) + "," + F(h));
    }
    void DrawLine(float, float, float, float) override { Log("line"); }
    void DrawOval(float, float, float, float, bool) override { Log("oval"); }
    void Plot(float, float) override {}
    // Holds only the picture's size; no pixels are kept.
    struct Tex : platform::Texture {
        int w, h;
        int Width() const override { return w; }
        int Height() const override { return h; }
    };
    std::shared_ptr<platform::Texture> CreateTexture(const platform::Pixmap& p, int) override {
        auto t = std::make_shared<Tex>();
        t->w = p.width;
        t->h = p.height;
        return t;
    }
    void DrawTexture(const platform::Texture&, int sx, int sy, int sw, int sh, float x, float y, float,
                     float) override {
        Log("draw " + std::to_string(sx) + "," + std::to_string(sy) + "," + std::to_string(sw) + "," +
            std::to_string(sh) + " at " + F(x) + "," + F(y));
    }
    void DrawDefaultText(const std::string& t, float, float) override { Log("text " + t); }
    // 8 pixels per byte of text and 12 pixels high, so text layout comes out the same on every
    // run.
    int DefaultTextWidth(const std::string& t) override { return static_cast<int>(t.size()) * 8; }
    int DefaultTextHeight() override { return 12; }
    // Always fails, so tests that read pixels back switch to the platform's own display.
    bool ReadPixels(platform::Pixmap&) override { return false; }
};

// A headless platform (drawing recorded) and an application object.
class GfxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/dr-gfx-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // The platform's home lies under root, so removing root in TearDown clears everything the
        // game wrote.
        platform_ = platform::Platform::Create(platform::PlatformOptions::Headless(root + "/home"));
        ASSERT_TRUE(platform_);
        platform::InstallServices(platform_.get());
        // rec belongs to the fixture, not to the platform, which only borrows it.
        platform_->OverrideDisplay(&rec);
        game = std::make_unique<TGame>();
        // The global Game only borrows the object; game owns it.
        Game = game.get();
        LogicDelta = 1.0f;
    }
    void TearDown() override {
        // Game is cleared before the object it points to is freed, and the services are
        // uninstalled before the platform goes, so no global is left pointing at freed memory.
        Game = nullptr;
        game.reset();
        // The platform stops using rec before the fixture, and with it rec, is destroyed.
        platform_->OverrideDisplay(nullptr);
        platform::InstallServices(nullptr);
        platform_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // A picture of w x h pixels, all of one colour.
    static platform::Pixmap Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                  std::uint8_t a = 255) {
        // Each pixel is four bytes at At(x, y), in r, g, b, a order.
        platform::Pixmap p(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                auto* px = p.At(x, y);
                px[0] = r, px[1] = g, px[2] = b, px[3] = a;
            }
        return p;
    }

    RecordingDisplay rec;
    std::string root;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<TGame> game;
};
