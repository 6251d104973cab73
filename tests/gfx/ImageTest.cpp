/*
 * Checks how pictures reach the game: loading through TImageBank from a temporary Data/graphics
 * folder, the messages that failed loads raise, the on-screen error box and the error log, and, on
 * the platform's real headless display, blending, screenshots and when a picture keeps its pixels.
 * Most tests run with ErrorsOnScreen at 0, so a failed load comes back as a GameError whose
 * message FatalMessage returns. One test turns the box on and restores the fixture's state at its
 * end.
 */
#include "GfxFixture.h"

#include "app/GameEntry.h"
#include "app/GameError.h"
#include "app/IniHelpers.h"
#include "app/Keys.h"
#include "app/ReportError.h"
#include "app/Screenshot.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "platform/CollisionMask.h"
#include "platform/Image.h"
#include "platform/ImageCodec.h"

#include <fstream>

namespace {
// Runs f and returns the text of any GameError it throws, or "" if it returns normally; any other
// exception passes through.
std::string FatalMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const GameError& e) {
        return e.what();
    }
    return "";
}
} // namespace

class Images : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        // With errors kept off the screen, failures arrive as GameError exceptions that the tests
        // can catch.
        ErrorsOnScreen = 0;
        std::filesystem::create_directories(root + "/Data/graphics/store");
        ASSERT_TRUE(platform::SavePng(root + "/Data/graphics/store/knife.png", Solid(91, 30, 1, 2, 3)));
        ASSERT_TRUE(platform::SavePng(root + "/Data/graphics/Sign.png", Solid(20, 10, 1, 2, 3)));
        ASSERT_TRUE(platform::SavePng(root + "/Data/graphics/strip.png", Solid(40, 20, 1, 2, 3)));
        // The path differs in case from the folders written above, yet the loads below still find
        // the files.
        bank.SetPath(root + "/data/Graphics");
    }
    TImageBank bank;
};

TEST_F(Images, BankLoadsAndFindsByNameIgnoringCase) {
    // Names are stored in upper case without folder or extension; mid-handling a 91-pixel-wide
    // picture gives a w2 of 45, half the width rounded down.
    auto knife = bank.Load("store/knife", "", -1, 1);
    EXPECT_EQ(knife->name, "KNIFE");
    EXPECT_EQ(knife->w, 91);
    EXPECT_EQ(knife->w2, 45.0f);
    EXPECT_EQ(knife->midhandled, 1);
    bank.LoadNoMid("SIGN", "knife", -1); // the same name, loaded second
    auto sign = bank.Load("sign.png", "", -1, 1);
    EXPECT_EQ(sign->name, "SIGN");
    EXPECT_EQ(bank.Find("knife"), knife);
    EXPECT_EQ(bank.Find("Sign"), sign);
    // The 40 x 20 strip holds eight 10 x 10 cells, so six starting at cell 1 fit.
    auto strip = bank.LoadAnim("strip", 10, 10, 1, 6, -1, 2);
    EXPECT_EQ(strip->Frames(), 6);
    EXPECT_EQ(strip->midhandled, 0);
    // RAM is width x height x 4 bytes over all entries, in whole KiB: (2730 + 200 + 200 + 600) x 4
    // / 1024 = 14. VRAM first rounds each side up to a power of two (91 x 30 to 128 x 32, 20 x 10
    // to 32 x 16, 10 x 10 to 16 x 16): 6656 x 4 / 1024 = 26.
    EXPECT_EQ(bank.CalcRAM(), (91 * 30 + 20 * 10 + 20 * 10 + 10 * 10 * 6) * 4 / 1024);
    EXPECT_EQ(bank.CalcVRAM(), (128 * 32 + 32 * 16 + 32 * 16 + 16 * 16 * 6) * 4 / 1024);
    // A missing name is fatal; with ReportMissingAssets at 0, Find returns null instead, and the
    // flag is set back to 1 for the tests that follow.
    EXPECT_EQ(FatalMessage([&] { bank.Find("lasso"); }), "Image 'LASSO' was not found in the ImageBank");
    ReportMissingAssets = 0;
    EXPECT_EQ(bank.Find("lasso"), nullptr);
    ReportMissingAssets = 1;
}

TEST_F(Images, BadPicturesAreFatal) {
    // Files the decoders must refuse: a PNG signature followed by junk, the first half of a valid
    // PNG, and a .jpg that is not a picture.
    std::ofstream(root + "/Data/graphics/junk.png", std::ios::binary) << "\x89PNG\r\n\x1a\n junk";
    std::string valid;
    {
        std::ifstream in(root + "/Data/graphics/Sign.png", std::ios::binary);
        valid.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(root + "/Data/graphics/half.png", std::ios::binary) << valid.substr(0, valid.size() / 2);
    std::ofstream(root + "/Data/graphics/cut.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 not really";
    // A 100-byte PNG that claims 8192 x 8192 pixels, and one that claims 4000 x 4000 with 16-bit samples.
    // A 100-byte PNG: the signature, a header that claims a size, and a small pixel chunk.
    auto chunk = [](const std::string& type, const std::string& data) {
        std::string body = type + data;
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : body) {
            crc ^= c;
            for (int bit = 0; bit < 8; bit++)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xFFFFFFFFu;
        std::string out;
        for (std::uint32_t v : {static_cast<std::uint32_t>(data.size())})
            for (int i = 0; i < 4; i++)
                out += static_cast<char>(v >> (24 - 8 * i));
        out += body;
        for (int i = 0; i < 4; i++)
            out += static_cast<char>(crc >> (24 - 8 * i));
        return out;
    };
    auto claiming = [&](const char* file, std::uint32_t side, char depth) {
        std::string header(13, '\0');
        for (int i = 0; i < 4; i++)
            header[i] = header[4 + i] = static_cast<char>(side >> (24 - 8 * i));
        header[8] = depth; // grey, no interlacing
        // Signature 8 bytes, IHDR 12 + 13 = 25 and IDAT 12 + 55 = 67 make exactly the 100 bytes
        // that the tiny.png message names.
        const std::string bytes =
            valid.substr(0, 8) + chunk("IHDR", header) + chunk("IDAT", std::string(55, '\0'));
        std::ofstream(root + "/Data/graphics/" + file, std::ios::binary) << bytes;
    };
    claiming("huge.png", 8192, 8);
    // 4000 x 4000 grey at 16 bits needs far more data than 100 bytes can hold, so the decoder
    // refuses it for its size.
    claiming("tiny.png", 4000, 16);
    // The message, the path, then the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"junk.png", "PNG: "},
        {"half.png", "PNG: "},
        {"cut.jpg", "JPEG: "},
        {"missing.png", "No such file or directory"},
        {"huge.png", "PNG: picture of 8192 x 8192 is too large (at most 4096 x 4096)"},
        {"tiny.png", "PNG: a file of 100 bytes cannot hold a picture of 4000 x 4000"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        const std::string message = FatalMessage([&] { bank.Load(file, "", -1, 1); });
        // rfind(x, 0) == 0 checks only that the message starts with x, so a reason may carry
        // further detail after it.
        EXPECT_EQ(message.rfind("Error loading bitmap " + bank.Path + file + ": " + reason, 0), 0u)
            << message;
    }
    // A strip: the message names the file and what does not fit.
    for (int first : {0, 5}) {
        // The strip is 40 x 20: 64-pixel cells are larger than it, and 10-pixel cells give 8, so
        // four cells starting at cell 5 would need cells up to 8.
        int cell = first == 0 ? 64 : 10; // cells larger than the picture; cells past its end
        const std::string message =
            FatalMessage([&] { bank.LoadAnim("strip", cell, cell, first, 4, -1, 1); });
        EXPECT_EQ(message.rfind("Error loading anim bitmap " + bank.Path + "strip.png: cells ", 0), 0u)
            << message;
    }
}

// Presses the space bar each time a frame is shown.
class KeyOnPresent : public RecordingDisplay {
public:
    void Present(int flipSync) override {
        RecordingDisplay::Present(flipSync);
        // The error box waits for a key, so pressing one at each shown frame lets it close and the
        // test go on.
        platform::Services().input().Inject({platform::Event::Type::KeyDown, 32});
    }
};

TEST_F(Images, AStripThatCannotBeCutIsShownAndLoggedWithItsReason) {
    KeyOnPresent screen;
    platform_->OverrideDisplay(&screen);
    // With the box on, a failed load shows its message, writes the log under ErrorLogPath and ends
    // with GameExit rather than GameError.
    ErrorsOnScreen = 1;
    ErrorLogPath = root + "/";
    const struct {
        int cell, first;
        std::string reason;
    } cases[] = {{64, 0, "larger than the picture"}, {10, 5, "do not fit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        screen.calls.clear();
        // The log keeps every entry: each case reads its own.
        std::filesystem::remove(root + "/ErrorLog.txt");
        bool ended = false;
        try {
            bank.LoadAnim("strip", c.cell, c.cell, c.first, 4, -1, 1);
        } catch (const GameExit&) {
            ended = true;
        }
        EXPECT_TRUE(ended);
        const std::string head = "Error loading anim bitmap " + bank.Path + "strip.png: ";
        // On screen: the message with the reason after the path (the box wraps it at spaces).
        std::string shown;
        for (const auto& call : screen.calls)
            if (call.rfind("text ", 0) == 0 && call != "text <press any key>") shown += call.substr(5) + " ";
        EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
        EXPECT_EQ(shown.rfind("Error loading anim bitmap", 0), 0u) << shown;
        // In the log: date, time, and the whole message on one line.
        std::ifstream in(root + "/ErrorLog.txt", std::ios::binary);
        std::string log((std::istreambuf_iterator<char>(in)), {});
        auto lines = IniSplitLines(log);
        ASSERT_EQ(lines.size(), 3u) << log;
        EXPECT_EQ(lines[2].rfind(head, 0), 0u) << lines[2];
        EXPECT_NE(lines[2].find(c.reason), std::string::npos) << lines[2];
    }
    // Puts back the globals, input and display that this test changed, so later tests start from
    // the fixture's state.
    ErrorsOnScreen = 0;
    ErrorLogPath.clear();
    UseEventInput();
    platform_->OverrideDisplay(&rec);
}

TEST_F(Images, ScreenshotOfTheThreeBlends) {
    // The real headless display replaces the recorder, so the drawn pixels can be saved and read
    // back.
    platform_->OverrideDisplay(nullptr);
    auto& d = platform_->display();
    ASSERT_TRUE(d.OpenWindow(800, 600, 60));
    d.SetClsColor(0, 0, 128);
    d.Cls();
    auto make = [&](std::uint8_t alpha) {
        auto img = std::make_shared<TGameImage>();
        img->image = platform::Image::FromPixmap(Solid(40, 40, 200, 100, 0, alpha), 40, 40, 0, 1, 0);
        img->GetSize();
        img->MidHandle(1);
        return TSprite::Create(img, 0, 0);
    };
    auto solid = make(128), blended = make(128), light = make(255);
    solid->SetPosition(100, 100);
    blended->SetPosition(200, 100);
    light->SetPosition(300, 100);
    d.SetBlend(platform::Blend::Solid);
    solid->Draw();
    d.SetBlend(platform::Blend::Alpha);
    blended->Draw();
    light->SetGlow(1, 0.5f, 0, 0, 1);
    light->visible = 1;
    light->Alpha = 0; // only the glow pass shows: half the picture's colour added to the blue
    light->Draw();
    std::string path = SaveScreenshot(root + "/");
    ASSERT_FALSE(path.empty());
    // The file name is a date and time stamp, so only its length is checked.
    EXPECT_EQ(path.size(), (root + "/YYYY-MM-DD HHNNSS screenshot.png").size());
    platform::Pixmap shot;
    ASSERT_TRUE(platform::LoadImageFile(path, shot));
    auto near = [](const std::uint8_t* px, int r, int g, int b) {
        return std::abs(px[0] - r) <= 3 && std::abs(px[1] - g) <= 3 && std::abs(px[2] - b) <= 3;
    };
    EXPECT_TRUE(near(shot.At(100, 100), 200, 100, 0)) << "solid replaces the background";
    // Half of (200,100,0) over half of (0,0,128) gives (100,50,64); near allows each channel to be
    // off by 3 for rounding.
    EXPECT_TRUE(near(shot.At(200, 100), 100, 50, 64)) << "alpha lays half over the background";
    EXPECT_TRUE(near(shot.At(300, 100), 0, 0, 128)) << "alpha 0 leaves the background";
    EXPECT_TRUE(near(shot.At(50, 50), 0, 0, 128));
}

TEST_F(Images, APictureIsHeldOnceItsTextureExistsAndItsPixelsComeBackFromTheFile) {
    platform_->OverrideDisplay(nullptr);
    auto& d = platform_->display();
    ASSERT_TRUE(d.OpenWindow(800, 600, 60));
    platform::Pixmap picture = Solid(20, 10, 10, 200, 30, 255);
    picture.At(3, 4)[3] = 0; // one clear pixel, for the collision mask
    ASSERT_TRUE(platform::SavePng(root + "/Data/graphics/held.png", picture));
    // The 20 x 10 picture is cut into 5 x 5 cells, four per row; the strip starts at cell 2 and
    // takes three.
    auto strip = platform::Image::LoadAnim(root + "/Data/graphics/held.png", 5, 5, 2, 3, -1);
    auto made = platform::Image::FromPixmap(Solid(8, 8, 1, 2, 3), 8, 8, 0, 1, -1);
    ASSERT_TRUE(strip && made);
    EXPECT_TRUE(strip->HoldsPixels());
    ASSERT_TRUE(strip->Prepare(d));
    ASSERT_TRUE(made->Prepare(d));
    EXPECT_FALSE(strip->HoldsPixels()) << "the texture is the one copy";
    EXPECT_TRUE(made->HoldsPixels()) << "a picture made in memory has no file to come back from";
    // Frames are still cut where they were, and drawn.
    int x = -1, y = -1;
    // Frame 2 of the strip is cell 2 + 2 = 4, which is row 1, column 0: origin (0,5).
    ASSERT_TRUE(strip->FrameOrigin(2, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 5);
    d.SetClsColor(0, 0, 0);
    d.Cls();
    d.SetBlend(platform::Blend::Alpha);
    strip->Draw(d, 100, 100, 0);
    platform::Pixmap frame;
    ASSERT_TRUE(d.ReadPixels(frame));
    // The drawn frame's green channel is the picture's 200.
    EXPECT_EQ(frame.At(102, 102)[1], 200);
    // A collision mask reads the pixels from the file again.
    auto mask = platform::CollisionMask::ForImage(strip, 0);
    ASSERT_TRUE(mask);
    // Frame 0 is cell 2, at x 10 to 14, so the clear pixel at (3,4) lies outside it and all 25
    // pixels are solid.
    EXPECT_EQ(mask->SolidPixels(), 25);
    // After Prepare the strip no longer holds pixels, so these are read from the file again, clear
    // pixel included.
    const auto& again = strip->Pixels();
    ASSERT_EQ(again.width, 20);
    EXPECT_EQ(again.At(3, 4)[3], 0);
    EXPECT_EQ(again.At(4, 4)[1], 200);
}
