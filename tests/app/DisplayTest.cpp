#include "GameFixture.h"

#include "platform/Pixmap.h"

namespace {

class Display : public GameFixture {
protected:
    platform::Display& d() { return platform_->display(); }
    std::shared_ptr<platform::Texture> Bar(int w, int h) {
        platform::Pixmap p(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                auto* px = p.At(x, y);
                px[0] = x < w / 2 ? 250 : 20; // red left half, blue right half
                px[2] = x < w / 2 ? 20 : 250;
                px[3] = 255;
            }
        return d().CreateTexture(p, 0);
    }
    const std::uint8_t* At(const platform::Pixmap& f, int x, int y) { return f.At(x, y); }
};

TEST_F(Display, TurnedScaledAndFlippedPicturesLandWhereTheHandleSays) {
    auto bar = Bar(40, 10);
    struct Case {
        float rotation, sx, sy;
        int redX, redY, blueX, blueY;
    } cases[] = {
        {0, 1, 1, 90, 100, 110, 100},   // as drawn
        {90, 1, 1, 100, 90, 100, 110},  // a quarter turn clockwise: left half goes up
        {180, 1, 1, 110, 100, 90, 100}, // half a turn
        {0, -1, 1, 110, 100, 90, 100},  // mirrored
        {0, 2, 1, 80, 100, 120, 100},   // twice as wide
        {270, 1, 1, 100, 110, 100, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        d().SetClsColor(0, 0, 0);
        d().Cls();
        d().SetBlend(platform::Blend::Alpha);
        d().SetRotation(c.rotation);
        d().SetScale(c.sx, c.sy);
        d().DrawTexture(*bar, 0, 0, 40, 10, 100, 100, 20, 5);
        d().SetRotation(0);
        d().SetScale(1, 1);
        platform::Pixmap f;
        ASSERT_TRUE(d().ReadPixels(f));
        EXPECT_GT(At(f, c.redX, c.redY)[0], 200);
        EXPECT_GT(At(f, c.blueX, c.blueY)[2], 200);
    }
}

TEST_F(Display, LightBlendAddsTheTintedPictureWeightedByAlpha) {
    auto bar = Bar(40, 10);
    for (float rotation : {0.0f, 45.0f}) {
        d().SetClsColor(40, 40, 40);
        d().Cls();
        d().SetBlend(platform::Blend::Light);
        d().SetColor(255, 0, 255);
        d().SetAlpha(0.5f);
        d().SetRotation(rotation);
        d().DrawTexture(*bar, 0, 0, 40, 10, 100, 100, 20, 5);
        d().SetRotation(0);
        d().SetColor(255, 255, 255);
        d().SetAlpha(1);
        d().SetBlend(platform::Blend::Alpha);
        platform::Pixmap f;
        ASSERT_TRUE(d().ReadPixels(f));
        const auto* p = At(f, 100, 100); // the centre: on the red-blue border or just beside it
        EXPECT_GE(p[0], 40) << rotation;
        EXPECT_EQ(p[1], 40) << "green is tinted away and adds nothing";
        EXPECT_LE(p[0], 40 + 130);
        const auto* red = At(f, rotation == 0 ? 85 : 90, rotation == 0 ? 100 : 93);
        EXPECT_NEAR(red[0], 40 + 125, 6) << rotation;
    }
}

} // namespace
