/*
 * Tests FontFace against the DejaVu Sans file at a fixed system path. It covers metrics that scale
 * with pixel size, smooth glyphs with grey edges, mono glyphs of only 0 or 255, placement by
 * bearings against the baseline and kerning. It also covers refusal of missing glyphs and
 * unopenable files, and closing faces in any order. Fixture tests are skipped when the font is
 * absent, while the refusal test runs regardless.
 */
#include "platform/FontFace.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using platform::FontFace;
using platform::GlyphImage;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running at all.
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
    }
    // Records a failure with the error text when opening fails but still returns null, so each
    // caller asserts on the result before using it.
    static std::unique_ptr<FontFace> Open(int size, bool smooth) {
        std::string error;
        std::unique_ptr<FontFace> face = FontFace::Open(kFont, size, smooth, &error);
        EXPECT_TRUE(face) << error;
        return face;
    }
};

TEST_F(FontFaceTest, MetricsFollowThePixelSize) {
    for (int size : {12, 32, 64}) {
        SCOPED_TRACE(size);
        std::unique_ptr<FontFace> face = Open(size, true);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->PixelSize(), size);
        EXPECT_GT(face->Ascender(), size / 2);
        EXPECT_LE(face->Ascender(), size + 2);
        // The descender is a positive distance below the baseline, not a negative offset.
        EXPECT_GT(face->Descender(), 0);
        EXPECT_LT(face->Descender(), size / 2);
        // The minus one allows for the three values being rounded separately.
        EXPECT_GE(face->LineHeight(), face->Ascender() + face->Descender() - 1);
        EXPECT_LE(face->LineHeight(), 2 * size);
    }
}

TEST_F(FontFaceTest, SmoothGlyphsHaveGreyEdgesAndSitOnTheBaseline) {
    std::unique_ptr<FontFace> face = Open(32, true);
    ASSERT_TRUE(face);
    GlyphImage a;
    ASSERT_TRUE(face->RenderGlyph(U'A', a));
    ASSERT_GT(a.width, 0);
    ASSERT_GT(a.height, 0);
    // Alpha holds one byte per pixel, row by row with no padding, indexed as y*width+x.
    ASSERT_EQ(a.alpha.size(), static_cast<std::size_t>(a.width) * a.height);
    EXPECT_TRUE(std::any_of(a.alpha.begin(), a.alpha.end(), [](std::uint8_t v) { return v > 0 && v < 255; }));
    EXPECT_TRUE(std::any_of(a.alpha.begin(), a.alpha.end(), [](std::uint8_t v) { return v == 255; }));
    EXPECT_GT(a.advance, a.width / 2);
    // A capital stands on the baseline and stays under the ascender.
    EXPECT_LE(a.bearingY, face->Ascender());
    // bearingY is the top's height above the baseline, so bearingY - height is where the bottom
    // row sits; for a capital that is about zero.
    EXPECT_NEAR(a.bearingY - a.height, 0, 1);

    GlyphImage g;
    ASSERT_TRUE(face->RenderGlyph(U'g', g));
    EXPECT_LT(g.bearingY - g.height, -2); // the tail hangs below the baseline
    // The tail reaches no lower than the face's descender, give or take one pixel.
    EXPECT_GE(g.bearingY - g.height, -face->Descender() - 1);
}

TEST_F(FontFaceTest, MonoGlyphsAreFullyOnOrOff) {
    std::unique_ptr<FontFace> face = Open(24, false);
    ASSERT_TRUE(face);
    // The last character checks a glyph outside ASCII.
    for (char32_t c : {U'A', U'g', U'@', U'\u00E9'}) {
        SCOPED_TRACE(static_cast<int>(c));
        GlyphImage glyph;
        ASSERT_TRUE(face->RenderGlyph(c, glyph));
        ASSERT_EQ(glyph.alpha.size(), static_cast<std::size_t>(glyph.width) * glyph.height);
        EXPECT_TRUE(std::all_of(glyph.alpha.begin(), glyph.alpha.end(),
                                [](std::uint8_t v) { return v == 0 || v == 255; }));
        // Some pixels are on but not all, so the glyph is neither blank nor a filled box.
        const long on = std::count(glyph.alpha.begin(), glyph.alpha.end(), 255);
        EXPECT_GT(on, 10);
        EXPECT_LT(on, static_cast<long>(glyph.alpha.size()));
    }
}

TEST_F(FontFaceTest, MonoAndSmoothCoverTheSameShape) {
    std::unique_ptr<FontFace> smooth = Open(40, true);
    std::unique_ptr<FontFace> mono = Open(40, false);
    ASSERT_TRUE(smooth && mono);
    for (char32_t c : {U'O', U'R', U'7'}) {
        SCOPED_TRACE(static_cast<int>(c));
        GlyphImage s, m;
        ASSERT_TRUE(smooth->RenderGlyph(c, s));
        ASSERT_TRUE(mono->RenderGlyph(c, m));
        EXPECT_NEAR(s.width, m.width, 2);
        EXPECT_NEAR(s.height, m.height, 2);
        // Where the smooth glyph is clearly empty or clearly inked, the mono glyph, placed by its own
        // bearings, should mostly agree.
        int checked = 0, agreed = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                const std::uint8_t coverage = s.alpha[static_cast<std::size_t>(y) * s.width + x];
                // Skips partial coverage from 1 to 223, where a mono rendering may fall either
                // way.
                if (coverage != 0 && coverage < 224) continue;
                // Maps a smooth pixel into the mono glyph by lining up the pen positions:
                // horizontally by the left bearings, vertically by the tops above the baseline.
                // With s.bearingY 30 and m.bearingY 29, smooth row 0 lands on mono row -1, outside
                // the mono glyph, which counts as off.
                const int mx = x + s.bearingX - m.bearingX;
                const int my = y + m.bearingY - s.bearingY;
                const bool inside = mx >= 0 && my >= 0 && mx < m.width && my < m.height;
                const bool on = inside && m.alpha[static_cast<std::size_t>(my) * m.width + mx] == 255;
                ++checked;
                agreed += on == (coverage != 0);
            }
        }
        // Ensures the 90% agreement below rests on enough pixels.
        ASSERT_GT(checked, 100);
        EXPECT_GT(static_cast<double>(agreed) / checked, 0.9);
    }
}

TEST_F(FontFaceTest, AdvanceScalesWithSize) {
    std::unique_ptr<FontFace> small = Open(20, true);
    std::unique_ptr<FontFace> large = Open(60, true);
    ASSERT_TRUE(small && large);
    GlyphImage s, l;
    ASSERT_TRUE(small->RenderGlyph(U'M', s));
    ASSERT_TRUE(large->RenderGlyph(U'M', l));
    // 60 is three times 20; the slack of 3 covers each advance being rounded to whole pixels.
    EXPECT_NEAR(l.advance, 3 * s.advance, 3);
}

TEST_F(FontFaceTest, SpaceHasAdvanceButNoPixels) {
    std::unique_ptr<FontFace> face = Open(32, true);
    ASSERT_TRUE(face);
    GlyphImage space;
    ASSERT_TRUE(face->RenderGlyph(U' ', space));
    EXPECT_GT(space.advance, 0);
    // A space may have zero width or height, but the alpha size must still match them.
    EXPECT_EQ(space.alpha.size(), static_cast<std::size_t>(space.width) * space.height);
}

TEST_F(FontFaceTest, MissingGlyphIsReportedAndLeavesTheOutputAlone) {
    std::unique_ptr<FontFace> face = Open(32, true);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->HasGlyph(U'A'));
    // A CJK character absent from this font, the last private-use code point, and one past the
    // highest valid code point.
    for (char32_t c : {U'\u4E2D', U'\U0010FFFD', char32_t{0x110000}}) {
        SCOPED_TRACE(static_cast<long>(c));
        EXPECT_FALSE(face->HasGlyph(c));
        GlyphImage glyph;
        // A preset width shows whether a failed render wrote into the output.
        glyph.width = 5;
        EXPECT_FALSE(face->RenderGlyph(c, glyph));
        EXPECT_EQ(glyph.width, 5);
        EXPECT_EQ(face->Kerning(U'A', c), 0);
    }
}

TEST_F(FontFaceTest, KerningPullsTightPairsTogether) {
    std::unique_ptr<FontFace> face = Open(48, true);
    ASSERT_TRUE(face);
    EXPECT_LT(face->Kerning(U'A', U'V'), 0);
    EXPECT_LT(face->Kerning(U'T', U'o'), 0);
    // An identical pair gets no kerning.
    EXPECT_EQ(face->Kerning(U'H', U'H'), 0);
}

TEST_F(FontFaceTest, FacesCanBeClosedInAnyOrder) {
    std::unique_ptr<FontFace> first = Open(16, true);
    std::unique_ptr<FontFace> second = Open(16, false);
    ASSERT_TRUE(first && second);
    first.reset();
    GlyphImage glyph;
    EXPECT_TRUE(second->RenderGlyph(U'x', glyph)); // the shared library is still alive
    second.reset();
    std::unique_ptr<FontFace> again = Open(16, true); // and starts afresh after the last face closed
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->RenderGlyph(U'x', glyph));
}

// A plain TEST without the fixture, so the missing, garbage and empty files are checked even where
// the font is not installed; the two size cases then fail on the missing file instead.
TEST(FontFace, UnopenableFontsFailWithAMessage) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        int size;
    };
    const std::vector<Case> cases = {
        {"missing file", dir.Path("missing.ttf"), 16},
        {"not a font", dir.Write("text.ttf", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}), 16},
        {"empty file", dir.Write("empty.otf", {}), 16},
        {"zero size", kFont, 0},
        {"negative size", kFont, -3},
    };
    // Copied so that the truncated cases are added without changing the fixed list.
    std::vector<Case> damaged = cases;
    if (std::filesystem::exists(kFont)) {
        // A font file cut short opens in FreeType; it is refused before any glyph is asked for.
        const std::vector<std::uint8_t> whole = TempDir::Read(kFont);
        for (double keep : {0.5, 0.9, 0.999}) {
            // Keeps half, 90% and 99.9% of the font; for a 1000-byte file that is 500, 900 and 999
            // bytes.
            const auto cut = static_cast<std::ptrdiff_t>(static_cast<double>(whole.size()) * keep);
            damaged.push_back({"cut short",
                               dir.Write("cut" + std::to_string(cut) + ".ttf",
                                         std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut)),
                               16});
        }
    }
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.name + std::string(" ") + c.path);
        std::string error;
        EXPECT_FALSE(FontFace::Open(c.path, c.size, true, &error));
        // Every refusal must also fill in an error message.
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
