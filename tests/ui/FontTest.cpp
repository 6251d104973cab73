/*
 * Tests the text code: TBitmapFont reading its description text, then measuring, truncating and
 * drawing strings; TLabel wrapping and drawing through that font; platform::ImageFont measuring
 * and drawing TrueType text; TGameText reading keyed blocks in several encodings; and TValueList
 * reading name=value lines. Most tests build a UiWorld, load its bitmap font and read back the
 * texture draws caught by the world's recorder. Between cases they clear the recorded calls, so
 * each expectation sees only its own draws. Settings changed on the shared font or the text shadow
 * are set back before the test that changes them ends.
 */
#include "UiFixture.h"

#include "app/DrawHelpers.h"
#include "app/GameError.h"
#include "app/TGame.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/ImageFont.h"
#include "ui/TBitmapFont.h"
#include "ui/TGameText.h"
#include "ui/TLabel.h"
#include "ui/TValueList.h"

#include <fstream>
#include <gtest/gtest.h>

// The font's metrics come from one FntLine of id, x, y, width, height, xoffset, yoffset and
// xadvance, which the asserts map back field by field. The entry is stored at the index equal to
// its id, 65 here.
TEST(BitmapFontDescription, GlyphLineIsReadFromFixedWidthFields) {
    TBitmapFont f;
    f.ReadDescription("scaleF=1.0\nscaleW=256 scaleH=256\n" + FntLine({65, 10, 20, 15, 18, -1, 3, 14}) +
                      "\n");
    EXPECT_EQ(f.NumChars, 1);
    EXPECT_EQ(f.ID[65], 65);
    // Placement and size are kept as fractions of the texture, here 10 / 256, while offsets and
    // the advance stay in pixels.
    EXPECT_DOUBLE_EQ(f.xPos[65], 10.0 / 256);
    EXPECT_DOUBLE_EQ(f.yPos[65], 20.0 / 256);
    EXPECT_DOUBLE_EQ(f.width[65], 15.0 / 256);
    EXPECT_DOUBLE_EQ(f.height[65], 18.0 / 256);
    EXPECT_DOUBLE_EQ(f.xOffset[65], -1);
    EXPECT_DOUBLE_EQ(f.yOffset[65], 3);
    EXPECT_DOUBLE_EQ(f.xAdvance[65], 14);
    // Entries without a line keep zero metrics.
    EXPECT_DOUBLE_EQ(f.xAdvance[66], 0);
}

TEST(BitmapFontDescription, FieldsAreCutToTheirWidth) {
    TBitmapFont f;
    // "xadvance=" takes three characters: 1234 reads as 123; "x=" takes four: 12345 reads as 1234.
    ASSERT_TRUE(f.ReadDescription("scaleF=2.5\nscaleW=2000scaleH=10\nid=66 x=12345 xadvance=1234 CR\r\n"));
    EXPECT_DOUBLE_EQ(f.ScaleFactor, 2.5);
    EXPECT_DOUBLE_EQ(f.TextureW, 2000);
    EXPECT_DOUBLE_EQ(f.TextureH, 10);
    // The cut x of 1234 is divided by the texture width of 2000.
    EXPECT_DOUBLE_EQ(f.xPos[66], 1234.0 / 2000);
    EXPECT_DOUBLE_EQ(f.xAdvance[66], 123);
}

// Ids above 255 go, in the order they appear, into extra entries from index 256 on. Lines that are
// odd but whole still count and do not make the read fail.
TEST(BitmapFontDescription, OddButWholeLinesAreReadWithoutHarm) {
    std::string fnt = "scaleF=1.0\nscaleW=256 scaleH=256\n";
    fnt += "id=300 xadvance=zz\n";                            // non-numeric value: 0
    fnt += std::string(300, ' ') + "id=67 xadvance=9\n";      // keys beyond 255 characters are missing
    fnt += "id=68 xadvance=5" + std::string(400, '#') + "\n"; // a long line is cut
    for (int i = 0; i < 150; i++)
        fnt += "id=" + std::to_string(1000 + i) + " xadvance=7\n";
    TBitmapFont f;
    ASSERT_TRUE(f.ReadDescription(fnt));
    // 100 extra entries are kept: id 300 and then 1000 to 1098. The ids 1099 to 1149 are dropped.
    EXPECT_EQ(f.NumExtraChars, 100);
    EXPECT_EQ(f.ID[256], 300);
    EXPECT_EQ(f.ID[355], 1098);
    EXPECT_DOUBLE_EQ(f.xAdvance[256], 0);
    EXPECT_DOUBLE_EQ(f.xAdvance[67], 0);
    EXPECT_DOUBLE_EQ(f.xAdvance[68], 5);
    // FindChar gives 0 for an id that was not kept.
    EXPECT_EQ(f.FindChar(1099), 0);
    // 300 sits at 256 and 1000 at 257, so 1050 is at 256 + 51 = 307.
    EXPECT_EQ(f.FindChar(1050), 256 + 51);
}

// A description that is not one (empty, random, absurd numbers) is refused with the reason.
TEST(BitmapFontDescription, DamagedDescriptionsAreRefused) {
    const std::string header = "scaleF=1.0\nscaleW=256 scaleH=256\n";
    std::string noise;
    // The noise bytes come from a formula, so the damaged input is the same on every run.
    for (int i = 0; i < 2000; i++)
        noise += static_cast<char>((i * 131 + 7) % 256);
    const std::pair<std::string, std::string> cases[] = {
        {"", "no scaleF"},
        {noise, "no scaleF"},
        {"scaleW=256 scaleH=256\nid=65 x=1\n", "no scaleF"},
        {"scaleF=0\nscaleW=256 scaleH=256\nid=65\n", "scale factor"},
        {"scaleF=-2\nscaleW=256 scaleH=256\nid=65\n", "scale factor"},
        {"scaleF=99\nscaleW=256 scaleH=256\nid=65\n", "scale factor"},
        {"scaleF=1.0\nscaleW=0 scaleH=256\nid=65\n", "texture size"},
        {"scaleF=1.0\nscaleW=9999 scaleH=256\nid=65\n", "texture size"},
        {header, "lists no characters"},
        {header + FntLine({65, 250, 0, 10, 10, 0, 0, 5}) + "\n", "outside the texture"},
        {header + FntLine({65, 0, 0, 10, 10, 0, 0, 5}) + "\nid=-7 x=3\n", "outside the texture"},
        {header + FntLine({65, 0, 0, 10, 10, 0, 0, 5}) + "\nkerning first=1 second=2\n", "line 4"},
    };
    for (const auto& [fnt, reason] : cases) {
        // The first 60 characters of the input name the failing case in the output.
        SCOPED_TRACE(fnt.substr(0, 60));
        TBitmapFont f;
        std::string error;
        // On failure ReadDescription returns false and writes the reason through the error
        // pointer.
        EXPECT_FALSE(f.ReadDescription(fnt, &error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// In the fixture font A advances 9 and a advances 8, so "Aa" is 17.
TEST(BitmapFont, WidthsAndHeights) {
    UiWorld w;
    auto f = w.LoadBitmapFont();
    EXPECT_DOUBLE_EQ(f->StringWidth(""), 0);
    EXPECT_DOUBLE_EQ(f->StringWidth("A"), 9);
    EXPECT_DOUBLE_EQ(f->StringWidth("Aa"), 17);
    // A missing character advances by the gap only.
    EXPECT_DOUBLE_EQ(f->StringWidth("A#A"), 18);
    f->CharGap = 2;
    // One gap of 2 is added, so 9 + 9 grows to 20.
    EXPECT_DOUBLE_EQ(f->StringWidth("AB"), 20);
    f->CharGap = 0;
    f->ScaleFactor = 2;
    // ScaleFactor doubles each advance: (9 + 9) × 2 = 36.
    EXPECT_DOUBLE_EQ(f->StringWidth("AB"), 36);
    // Six letters of height 10: 60 / 5, times the scale factor.
    EXPECT_DOUBLE_EQ(f->StringHeight("ABCXYZ"), 24);
    f->ScaleFactor = 1;
    // Three letters of 9 fill exactly 27, so "ABC" is kept. In the next case even A alone, at 9,
    // is wider than 8, so nothing is kept.
    EXPECT_EQ(f->TruncateString("ABCXYZ", 27), "ABC");
    EXPECT_EQ(f->TruncateString("ABC", 8), "");
    // A UTF-8 code point above 255 is looked up among the extra entries.
    EXPECT_DOUBLE_EQ(f->StringWidth("\u263A"), 9); // the extra entry
    // 64 by 64 pixels at four bytes each gives 16384.
    EXPECT_EQ(f->CalcVRAM(), 64 * 64 * 4);
}

// Alignment 0 starts at x, 1 centres on it and 2 ends at it; alignment 3 draws nothing.
TEST(BitmapFont, DrawPlacesEachGlyphAndAlignmentThreeDrawsNothing) {
    UiWorld w;
    auto f = w.LoadBitmapFont();
    auto& rec = w.Record();
    f->DrawAligned("AB", 100, 50, 3, 1, 1, 0);
    EXPECT_TRUE(rec.Of("texture").empty());

    f->DrawAligned("AB", 100, 50, 0, 1, 1, 0);
    auto t = rec.Of("texture");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0].x, 100);
    EXPECT_FLOAT_EQ(t[0].y, 51); // yoffset 1
    EXPECT_FLOAT_EQ(t[0].w, 8);
    EXPECT_FLOAT_EQ(t[0].h, 10);
    EXPECT_EQ(t[1].sx, 9); // B's cell
    EXPECT_FLOAT_EQ(t[1].x, 109);

    rec.calls.clear();
    f->DrawAligned("AB", 100, 50, 1, 1, 1, 0); // centred: half of 18 to the left
    EXPECT_FLOAT_EQ(rec.Of("texture")[0].x, 91);
    rec.calls.clear();
    f->DrawAligned("AB", 100, 50, 2, 1, 1, 0);
    // Right alignment moves the text its full width, 18, to the left.
    EXPECT_FLOAT_EQ(rec.Of("texture")[0].x, 82);

    rec.calls.clear();
    // The shadow is drawn first, 2 to the right, black and at 0.5 × TextAlpha. The text follows at
    // x in full colour.
    SetTextShadow(2, 3, 0.5f);
    TextAlpha = 1.0f;
    f->DrawAlignedWithShadow("A", 10, 10, 0, 1, 1);
    t = rec.Of("texture");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0].x, 12);
    EXPECT_EQ(t[0].r, 0);
    EXPECT_FLOAT_EQ(t[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(t[1].x, 10);
    EXPECT_EQ(t[1].r, 255);
    // SetTextShadow changes a setting used by later draws, so it is set back to 1, 1, 0.5 before
    // the test ends.
    SetTextShadow(1, 1, 0.5f);
}

TEST(BitmapFont, ScaleAndLongTextsDrawWhole) {
    UiWorld w;
    auto f = w.LoadBitmapFont();
    auto& rec = w.Record();
    f->ScaleFactor = 2;
    f->Draw("AB", 0, 0, 0, 0, 0, 0, 0);
    auto t = rec.Of("texture");
    ASSERT_EQ(t.size(), 2u);
    // With scale 2 the glyph width 8 becomes 16, and B starts at 9 × 2 = 18.
    EXPECT_FLOAT_EQ(t[0].w, 16);
    EXPECT_FLOAT_EQ(t[1].x, 18);
    f->ScaleFactor = 1;
    rec.calls.clear();
    // 600 glyphs give 600 draws, so no length limit cuts a long text.
    f->Draw(std::string(600, 'A'), 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(rec.Of("texture").size(), 600u);
    float sx, sy;
    // After drawing, the display scale is still 1.
    w.platform->display().GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
}

TEST(BitmapFont, MissingFilesAreFatal) {
    UiWorld w;
    // With neither the image nor the description present, Create throws GameError.
    EXPECT_THROW(TBitmapFont::Create((w.dir / "fonts" / "none").string(), -1), GameError);
    UiWorld::WritePng((w.dir / "fonts" / "half.png").string(), 8, 8);
    try {
        // An image with no .fnt beside it also throws, with "Error loading file" in the message.
        TBitmapFont::Create((w.dir / "fonts" / "half").string(), -1);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Error loading file"), std::string::npos);
    }
    // A description that cannot be read whole is the same error, naming the file and the reason.
    std::ofstream((w.dir / "fonts" / "half.fnt").string(), std::ios::binary) << "scaleF=1.0\nscaleW=8 scal";
    try {
        TBitmapFont::Create((w.dir / "fonts" / "half").string(), -1);
        FAIL();
    } catch (const GameError& e) {
        // The exact message is expected: the .fnt path, then the reason ReadDescription gave for
        // the cut header.
        EXPECT_EQ(std::string(e.what()),
                  "Error loading file " + (w.dir / "fonts" / "half.fnt").string() +
                      ": not a bitmap font description (no scaleF, scaleW and scaleH lines)");
    }
}

// CR LF splits lines. "AB CX" is 5 × 9 = 45 and just fits the wrap width of 45. "ABCXYZ" is wider
// than 20 but stays whole on its own line.
TEST(Label, WrapsAtLineFeedsAndWidth) {
    UiWorld w;
    auto f = w.LoadBitmapFont();
    struct Case {
        std::string text;
        int wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"AB\r\nCX", 1000, {"AB", "CX"}},
        {"AB CX YZ", 45, {"AB CX", "YZ"}}, // every advance, the space too, is 9
        {"ABCXYZ A", 20, {"ABCXYZ", "A"}},
    };
    for (const auto& c : cases) {
        auto l = TLabel::CreateSpecial(c.text, 0, 0, 0, c.wrap);
        l->BitmapFont = f;
        l->PreCalcWordWrap();
        EXPECT_EQ(l->TextArray, c.lines) << c.text;
        EXPECT_EQ(l->TotalLines, static_cast<int>(l->TextArray.size()));
        // Each line takes LineGap 12, so H is 12 times the line count.
        EXPECT_EQ(l->LineGap, 12);
        EXPECT_FLOAT_EQ(l->H, 12.0f * l->TotalLines);
    }
}

TEST(Label, UnwrappedLabelDrawsOneLineAtItsOffset) {
    UiWorld w;
    auto f = w.LoadBitmapFont();
    // A wrap of 0 leaves the label unwrapped. The offsets 5.7 and 3 are added to the position
    // passed to Draw.
    auto l = TLabel::CreateSpecial("A\nB", 5.7f, 3, 0, 0);
    l->BitmapFont = f;
    l->CalcSize();
    EXPECT_FLOAT_EQ(l->W, 18); // A, the line feed (no glyph, no advance) and B
    auto& rec = w.Record();
    // Draw returns 1 when it draws and 0 when the label is hidden, and a hidden label records no
    // calls.
    EXPECT_EQ(l->Draw(10, 20), 1);
    auto t = rec.Of("texture");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0].x, 15); // int(10 + 5.7)
    // 20 + 3, plus A's yoffset of 1.
    EXPECT_FLOAT_EQ(t[0].y, 24);
    l->Visible = 0;
    rec.calls.clear();
    EXPECT_EQ(l->Draw(10, 20), 0);
    EXPECT_TRUE(rec.calls.empty());
}

TEST(Label, WrappedLabelDrawsLinesLineGapApartWithShadow) {
    UiWorld w;
    auto f = w.LoadBitmapFont();
    // "A A" is 27 wide, more than 10, so it wraps into two lines of "A".
    auto l = TLabel::CreateSpecial("A A", 0, 0, 0, 10);
    l->BitmapFont = f;
    l->Shadow = TShadow::Create(1, 1, 0.5f);
    l->Color->Alpha = 0.5f;
    l->PreCalcWordWrap();
    ASSERT_EQ(l->TotalLines, 2);
    auto& rec = w.Record();
    l->Draw(0, 0);
    auto t = rec.Of("texture");
    ASSERT_EQ(t.size(), 4u); // shadow and text for each line
    // The shadow's 0.5 is multiplied by the colour's alpha of 0.5.
    EXPECT_FLOAT_EQ(t[0].alpha, 0.25f);
    // The second line's text sits one LineGap down, plus A's yoffset of 1.
    EXPECT_FLOAT_EQ(t[3].y, 12 + 1);
}

TEST(ImageFont, MeasuresAndSkipsMissingCharacters) {
    UiWorld w;
    const char* ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    auto font = platform::ImageFont::Load(ttf, 19, true);
    // The test is skipped where that system font file is absent.
    if (!font) GTEST_SKIP() << "no TrueType font on this machine";
    EXPECT_EQ(platform::ImageFont::Load((w.dir / "none.ttf").string(), 19, true), nullptr);
    platform::ImageFont::SetCurrent(font);
    // The height is the same for empty and non-empty text, and at least the requested size of 19.
    int h = platform::ImageFont::TextHeight("");
    EXPECT_GE(h, 19);
    EXPECT_EQ(platform::ImageFont::TextHeight("Anything"), h);
    int wA = platform::ImageFont::TextWidth("A");
    EXPECT_GT(wA, 0);
    EXPECT_EQ(platform::ImageFont::TextWidth("A\xF3\xA0\x80\x80"), wA); // a private-use character: skipped
    auto& rec = w.Record();
    platform::ImageFont::DrawText("AA", 10, 10);
    EXPECT_EQ(rec.Of("texture").size(), 2u);
    // Scale applies to the text as a whole.
    rec.calls.clear();
    w.platform->display().SetScale(2, 2);
    platform::ImageFont::DrawText("AA", 10, 10);
    auto t = rec.Of("texture");
    w.platform->display().SetScale(1, 1);
    ASSERT_EQ(t.size(), 2u);
    // At scale 2 the gap between the two glyphs doubles. The tolerance of 2.5 allows for rounding.
    EXPECT_NEAR(t[1].x - t[0].x, 2.0f * font->Width("A"), 2.5f);
    platform::ImageFont::SetCurrent(nullptr);
    // With no current font, TextWidth uses the display's default text width.
    EXPECT_EQ(platform::ImageFont::TextWidth("A"), w.platform->display().DefaultTextWidth("A"));
}

// Headers match whatever their case. Keys also match regardless of case: "intro" finds the INTRO
// block and "END" finds "end".
TEST(GameText, ReadsBlocksInEveryEncoding) {
    UiWorld w;
    const std::string plain =
        "[text]\r\nintro\r\nHowdy\r\nPartner\r\n[TEXT]\r\nend\r\nBye\r\n[TEXT]\r\nINTRO\r\nLater\r\n";
    // The file starts with the byte order mark, and each ASCII byte is padded with a zero byte on
    // the side the order needs.
    auto utf16 = [&](bool little) {
        std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : plain) {
            if (little) {
                out += c;
                out += '\0';
            } else {
                out += '\0';
                out += c;
            }
        }
        return out;
    };
    // The same text as plain bytes, UTF-8 with a byte order mark, UTF-16 little-endian and UTF-16
    // big-endian.
    const std::string files[] = {plain, "\xEF\xBB\xBF" + plain, utf16(true), utf16(false)};
    for (const auto& bytes : files) {
        std::ofstream((w.dir / "text" / "t.txt"), std::ios::binary) << bytes;
        auto t = TGameText::Create("t.txt");
        ASSERT_EQ(t->Blocks.size(), 3u);
        EXPECT_EQ(t->Find("intro"), std::vector<std::string>{"Later"}); // the later block wins
        EXPECT_EQ(t->FindString("END"), "Bye");
        EXPECT_TRUE(t->Find("missing").empty());
    }
    // Single bytes above 127 become their characters.
    std::ofstream((w.dir / "text" / "t.txt"), std::ios::binary) << "[TEXT]\nk\ncaf\xE9\n";
    // The single byte comes back as its two-byte UTF-8 form.
    EXPECT_EQ(TGameText::Create("t.txt")->FindString("k"), "caf\xC3\xA9");
}

TEST(GameText, MissingHeaderIsFatal) {
    UiWorld w;
    std::ofstream((w.dir / "text" / "bad.txt"), std::ios::binary) << "key\nline\n";
    try {
        TGameText::Create("bad.txt");
        FAIL();
    } catch (const GameError& e) {
        // A file with no [TEXT] line throws GameError with this exact text.
        EXPECT_STREQ(e.what(), "[TEXT] header hot found");
    }
}

// CR LF endings are accepted. A line with no = gets value 0, and "-3" reads as negative.
TEST(ValueList, ReadsNamesAndValues) {
    UiWorld w;
    auto path = (w.dir / "values.txt").string();
    std::ofstream(path, std::ios::binary) << "Speed=12\r\nlonely\nneg=-3\n";
    auto l = TValueList::Create(path);
    ASSERT_EQ(l->Items.size(), 3u);
    EXPECT_EQ(l->GetValueByName("Speed")->value, 12);
    // Names are looked up with their exact case.
    EXPECT_EQ(l->GetValueByName("speed"), nullptr);
    EXPECT_EQ(l->GetValueByIndex(1)->name, "lonely");
    EXPECT_EQ(l->GetValueByIndex(1)->value, 0);
    EXPECT_EQ(l->GetValueByIndex(2)->value, -3);
    // An index past the end gives nullptr, and AddValue appends at the next index.
    EXPECT_EQ(l->GetValueByIndex(3), nullptr);
    l->AddValue("x", 4);
    EXPECT_EQ(l->GetValueByIndex(3)->value, 4);
}
