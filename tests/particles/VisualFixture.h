#pragma once

#include "GameFixture.h"

#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <cstdint>
#include <memory>
#include <string>

// A game without the entry sequence, whole logic ticks, and pictures made in memory or in a data folder.
class VisualFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LogicDelta = 1.0f;
        ErrorsOnScreen = 0; // fatal errors are thrown, not shown
        UseEventInput();
    }

    // A picture of one colour; alpha 0 makes it fully transparent.
    static platform::Pixmap Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a = 255) {
        platform::Pixmap p(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                auto* px = p.At(x, y);
                px[0] = r;
                px[1] = g;
                px[2] = b;
                px[3] = a;
            }
        return p;
    }
    static std::shared_ptr<TGameImage> ImageOf(platform::Pixmap pixels, int midhandle, int frames = 1) {
        auto img = std::make_shared<TGameImage>();
        int cellW = pixels.width / frames;
        int cellH = pixels.height;
        img->image = platform::Image::FromPixmap(std::move(pixels), cellW, cellH, 0, frames, -1);
        img->GetSize();
        img->MidHandle(midhandle);
        return img;
    }
    static std::shared_ptr<TGameImage> Square(int size, int midhandle = 1) {
        return ImageOf(Filled(size, size, 255, 255, 255), midhandle);
    }
    // The colour of a pixel of the frame drawn so far.
    static platform::Pixmap Frame() {
        platform::Pixmap p;
        platform::Services().display().ReadPixels(p);
        return p;
    }
};
