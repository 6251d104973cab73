// The 800x600 picture letterboxed into windows of any size, and the pointer mapped back through it.
#include "GameFixture.h"

#include "platform/ImageCodec.h"
#include "platform/Letterbox.h"
#include "platform/Pixmap.h"

#include <string>

namespace {

// A window pixel and the colour it must have.
struct Probe {
    int x, y;
    int r, g, b;
};

template <std::size_t N> void ExpectPixels(const platform::Pixmap& window, const Probe (&probes)[N]) {
    for (const auto& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        const auto* px = window.At(p.x, p.y);
        EXPECT_EQ(px[0], p.r);
        EXPECT_EQ(px[1], p.g);
        EXPECT_EQ(px[2], p.b);
    }
}

TEST(Letterbox, FitsThePictureWholeAndCentredKeepingItsAspect) {
    struct Case {
        int drawW, drawH;
        platform::Letterbox box;
    } cases[] = {
        {800, 600, {0, 0, 800, 600}},       // the picture's own size
        {1280, 600, {240, 0, 800, 600}},    // wider: bars left and right
        {800, 1000, {0, 200, 800, 600}},    // taller: bars above and below
        {1920, 1080, {240, 0, 1440, 1080}}, // a wide desktop
        {1280, 1024, {0, 32, 1280, 960}},   // a squarer desktop
        {400, 300, {0, 0, 400, 300}},       // smaller than the picture
        {1601, 1200, {0, 0, 1600, 1200}},   // an odd pixel left over stays on the right
        {0, 600, {0, 0, 0, 0}},             // no drawable area (minimised)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawW) + "x" + std::to_string(c.drawH));
        const auto box = platform::Letterbox::Fit(c.drawW, c.drawH, 800, 600);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.w, c.box.w);
        EXPECT_EQ(box.h, c.box.h);
    }
}

TEST(Letterbox, MapsWindowPointsBackToTheLogicalScreen) {
    struct Case {
        const char* name;
        int drawW, drawH;
        double pixelsPerPoint;
        int wx, wy;
        int lx, ly;
    } cases[] = {
        {"wide window, the picture's top-left corner", 1280, 600, 1, 240, 0, 0, 0},
        {"wide window, the picture's bottom-right corner", 1280, 600, 1, 1039, 599, 799, 599},
        {"wide window, on the left bar", 1280, 600, 1, 100, 300, -140, 300},
        {"wide window, on the right bar", 1280, 600, 1, 1040, 300, 800, 300},
        {"tall window, the picture's top-left corner", 800, 1000, 1, 0, 200, 0, 0},
        {"tall window, the picture's bottom-right corner", 800, 1000, 1, 799, 799, 799, 599},
        {"doubled desktop, bottom-right corner", 1920, 1080, 1, 1679, 1079, 799, 599},
        {"doubled desktop, top-left corner", 1920, 1080, 1, 240, 0, 0, 0},
        {"half size, bottom-right corner", 400, 300, 1, 399, 299, 799, 599},
        {"two pixels a point, bottom-right corner", 1600, 1200, 2, 799, 599, 799, 599},
        {"two pixels a point, top-left corner", 1600, 1200, 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = platform::Letterbox::Fit(c.drawW, c.drawH, 800, 600);
        int lx = -1, ly = -1;
        box.ToLogical(c.wx, c.wy, c.pixelsPerPoint, c.pixelsPerPoint, 800, 600, lx, ly);
        EXPECT_EQ(lx, c.lx);
        EXPECT_EQ(ly, c.ly);
        // And back: the window point over a logical pixel maps to that pixel.
        if (lx >= 0 && lx < 800 && ly >= 0 && ly < 600) {
            int wx = 0, wy = 0, bx = -1, by = -1;
            box.ToWindow(lx, ly, c.pixelsPerPoint, c.pixelsPerPoint, 800, 600, wx, wy);
            box.ToLogical(wx, wy, c.pixelsPerPoint, c.pixelsPerPoint, 800, 600, bx, by);
            EXPECT_EQ(bx, lx);
            EXPECT_EQ(by, ly);
        }
    }
}

// A screen with a marked picture: red, a white top-left pixel and a green bottom-right one.
class TMarkedScreen : public TTestScreen {
public:
    TMarkedScreen() : TTestScreen("marked") {}
    void Draw() override {
        auto& d = platform::Services().display();
        d.SetClsColor(200, 30, 30);
        d.Cls();
        d.SetBlend(platform::Blend::Solid);
        d.SetColor(255, 255, 255);
        d.Plot(0, 0);
        d.SetColor(0, 255, 0);
        d.Plot(799, 599);
        d.SetColor(255, 255, 255);
        d.SetBlend(platform::Blend::Alpha);
    }
};

class LetterboxedWindow : public HarnessFixture {
protected:
    void SetUp() override {
        HarnessFixture::SetUp();
        screen_ = std::make_shared<TMarkedScreen>();
        options_.firstScreen = [this] { return screen_; };
    }
    std::shared_ptr<TMarkedScreen> screen_;
};

TEST_F(LetterboxedWindow, AWideWindowShowsThePictureBetweenBarsAndTheCornersMapBack) {
    int code = RunScript("app/letterbox.txt");
    ASSERT_EQ(code, 0) << message_;
    Keep("letterbox-1280x600.png");
    platform::Pixmap window, logical;
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/letterbox-1280x600.png", window));
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/logical.png", logical));
    EXPECT_EQ(logical.width, 800) << "the harness's screenshots stay at the logical size";
    EXPECT_EQ(logical.height, 600);
    ASSERT_EQ(window.width, 1280);
    ASSERT_EQ(window.height, 600);
    const Probe probes[] = {
        {0, 300, 0, 0, 0},       {239, 599, 0, 0, 0},    // the left bar
        {1040, 0, 0, 0, 0},      {1279, 300, 0, 0, 0},   // the right bar
        {240, 0, 255, 255, 255}, {1039, 599, 0, 255, 0}, // the picture's corners
        {640, 300, 200, 30, 30},                         // its middle
    };
    ExpectPixels(window, probes);
}

// A window larger than the picture shows it scaled up: each window pixel takes the picture's pixel under
// its centre, the bars above and below stay black.
TEST_F(LetterboxedWindow, ALargerWindowShowsThePictureScaledUpBetweenBars) {
    const std::string big = std::string(DUSTRUNNER_BUILD_DIR) + "/letterbox-1280x1024.png";
    int code = Run({
        "frames 40",
        "window 1280 1024",
        "frames 2",
        "expect display.shownAt 0,32,1280,960",
        "windowshot " + big,
    });
    ASSERT_EQ(code, 0) << message_;
    platform::Pixmap window;
    ASSERT_TRUE(platform::LoadImageFile(big, window));
    ASSERT_EQ(window.width, 1280);
    ASSERT_EQ(window.height, 1024);
    // At 1.6 window pixels a picture pixel, window column x shows picture column (x + 0.5) / 1.6.
    const Probe probes[] = {
        {640, 0, 0, 0, 0},        {640, 31, 0, 0, 0},       // the bar above
        {640, 992, 0, 0, 0},      {0, 1023, 0, 0, 0},       // the bar below
        {0, 32, 255, 255, 255},   {1, 33, 255, 255, 255},   // picture pixel (0, 0)
        {2, 32, 200, 30, 30},     {0, 34, 200, 30, 30},     // its neighbours
        {1278, 990, 0, 255, 0},   {1279, 991, 0, 255, 0},   // picture pixel (799, 599)
        {1277, 991, 200, 30, 30}, {1279, 989, 200, 30, 30}, // its neighbours
        {640, 512, 200, 30, 30},                            // the middle
    };
    ExpectPixels(window, probes);
}

} // namespace
