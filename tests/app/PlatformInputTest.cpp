/*
 * Exercises the platform input layer in three parts: the mapping of SDL key symbols to the
 * framework's key codes; the polled mode of platform::Input, where events handed to Inject are
 * folded by Update into key, character, click and cursor state that the query methods read back;
 * and DecodeUtf8, which turns bytes into code points and keeps each malformed byte as a code point
 * of its own value.
 */
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/SdlInput.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformInput, SdlKeysMapToFrameworkCodes) {
    // SDL's key symbols: characters are their own code, other keys are scancodes with bit 30 set.
    const int scancodeKey = 1 << 30;
    // Each case pairs an SDL symbol with the code KeyCodeFromSdl must return; a symbol with no
    // framework key maps to -1, as the last case shows.
    struct {
        int sdl;
        int code;
    } cases[] = {{27, 27},
                 {'\r', 13},
                 {scancodeKey | 88, 13},
                 {'p', 80},
                 {scancodeKey | 69, 123},
                 {'-', 189},
                 {'5', 53},
                 {scancodeKey | 226, 164},
                 {scancodeKey | 228, 163},
                 {scancodeKey | 80, 37},
                 {scancodeKey | 81, 40},
                 {scancodeKey | 101, -1}};
    for (auto& c : cases)
        EXPECT_EQ(platform::SdlInput::KeyCodeFromSdl(c.sdl), c.code) << c.sdl;
}

TEST(PlatformInput, PolledModeKeepsItsOwnStateAndCountsClicks) {
    platform::Input in;
    // Polled mode is switched on before anything is injected, and the injected events only take
    // effect once Update runs.
    in.SetPolled(true);
    in.Inject({platform::Event::Type::KeyDown, 65});
    in.Inject({platform::Event::Type::KeyChar, 'q'});
    in.Inject({platform::Event::Type::MouseDown, 1, 10, 20});
    in.Update();
    EXPECT_EQ(in.KeyDown(65), 1);
    // KeyHit reports a press once and then reads 0, while KeyDown keeps reporting the held key;
    // MouseHits below counts clicks the same way.
    EXPECT_EQ(in.KeyHit(65), 1);
    EXPECT_EQ(in.KeyHit(65), 0);
    EXPECT_EQ(in.GetChar(), 'q');
    EXPECT_EQ(in.MouseHits(), 1);
    EXPECT_EQ(in.MouseHits(), 0);
    EXPECT_EQ(in.CursorX(), 10);
    // Leaving polled mode drains what is pending.
    in.Inject({platform::Event::Type::KeyDown, 66});
    in.SetPolled(false);
    platform::Event e;
    EXPECT_FALSE(in.Poll(e));
}

} // namespace

#include "platform/Utf8.h"

namespace {

TEST(Utf8, DecodesSequencesAndLetsMalformedBytesStandForThemselves) {
    struct {
        std::string text;
        std::u32string codes;
    } cases[] = {
        {"Tex", U"Tex"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x90\x8E", U"\U0001F40E"},
        {"a\xC3", U"a\u00C3"},              // cut short
        {"\xE2\x28\xA1", U"\u00E2(\u00A1"}, // a bad continuation byte
        {"\xFF", U"\u00FF"},
    };
    for (const auto& c : cases) {
        auto got = platform::DecodeUtf8(c.text);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.codes) << c.text;
    }
}

} // namespace
