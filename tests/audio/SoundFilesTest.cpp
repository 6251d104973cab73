// Decoding real files into sounds, and the fatal error for files that cannot be decoded.
#include "AudioFixture.h"

#include "app/GameError.h"
#include "app/Globals.h"
#include "app/ReportError.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"
#include "platform/AudioSample.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Each case decodes one file with its flags and checks the name, the channel count, the length
// within 1 ms and the loop state. The Ogg file appears twice, so decoding it with and without the
// stream flag must agree.
TEST(SoundFiles, DecodesWavAndOggWithTheirLengthAndName) {
    AudioWorld w;
    // Written through WriteWav with 8 as its last argument rather than through w.Wav; the first
    // case expects it to decode as one channel of 250 ms.
    WriteWav((w.dir / "sound" / "Click8.wav").string(), MakeTone(250, 1), 8);
    w.Wav("Stereo16", 500, 2);
    std::string ogg = (w.dir / "music" / w.MusicOgg("Theme", 1500)).string();

    struct Case {
        std::string path;
        int flags;
        const char* name;
        int channels;
        double ms;
    } cases[] = {
        {(w.dir / "sound" / "Click8.wav").string(), 0, "CLICK8", 1, 250},
        {(w.dir / "sound" / "Stereo16.wav").string(), platform::kSoundLoop, "STEREO16", 2, 500},
        {ogg, 0, "THEME", 2, 1500},
        {ogg, platform::kSoundStream | platform::kSoundLoop, "THEME", 2, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The name is the file's base name upper-cased without its extension, so ".../Click8.wav"
        // gives "CLICK8".
        auto s = TGameSound::Create(c.path, c.flags);
        EXPECT_EQ(s->name, c.name);
        ASSERT_TRUE(s->sound);
        EXPECT_EQ(s->sound->Channels(), c.channels);
        EXPECT_NEAR(s->sound->LengthMs(), c.ms, 1.0);
        // Only the loop bit decides Looped: the last case also sets the stream bit and still
        // expects true, and the first expects false.
        EXPECT_EQ(s->sound->Looped(), (c.flags & platform::kSoundLoop) != 0);
    }
}

TEST(SoundFiles, BrokenFilesAreTheFatalLoadError) {
    AudioWorld w;
    const std::string wav = w.Wav("good", 400);
    const std::string ogg = (w.dir / "music" / w.MusicOgg("good", 800)).string();
    // Copies the leading fraction keep of a file's bytes, rounded down: a 1000-byte file with keep
    // 0.02 leaves 20 bytes. It returns the destination so the calls can sit inside the array
    // below.
    auto cut = [&](const std::string& from, const std::string& to, double keep) {
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(to, std::ios::binary) << bytes.substr(0, static_cast<size_t>(bytes.size() * keep));
        return to;
    };
    const std::string garbage = (w.dir / "garbage.ogg").string();
    // Begins with the four bytes that open an Ogg page but holds no page after them.
    std::ofstream(garbage) << "OggS but nothing that follows is a page";
    const std::string paths[] = {
        cut(wav, (w.dir / "cut.wav").string(), 0.5),
        cut(ogg, (w.dir / "cut.ogg").string(), 0.6),
        cut(wav, (w.dir / "header.wav").string(), 0.02),
        garbage,
        (w.dir / "missing.wav").string(),
    };
    for (const auto& path : paths) {
        for (int flags : {0, platform::kSoundStream}) {
            SCOPED_TRACE(path + " flags " + std::to_string(flags));
            try {
                TGameSound::Create(path, flags);
                ADD_FAILURE() << "loaded a broken file";
            } catch (const GameError& e) {
                // The message, the path, and the reason after them.
                const std::string message = e.what(), head = "Error loading sample " + path + ": ";
                // rfind from position 0 can only match at the start, so this is a prefix test.
                EXPECT_EQ(message.rfind(head, 0), 0u) << message;
                EXPECT_GT(message.size(), head.size()) << message;
            }
        }
    }
}

TEST(SoundBank, LoadsWithDefaultExtensionAndFindsCaseInsensitively) {
    AudioWorld w;
    w.Wav("Gunshot", 100);
    w.Wav("ricochet", 100);
    TSoundBank bank;
    bank.SetPath((w.dir / "sound").string());
    // The path given has no trailing slash; after SetPath the stored path ends with one.
    EXPECT_EQ(bank.Path.back(), '/');
    bank.Load("Gunshot", 1.5f, 0.5f);
    // The fourth argument registers the sound under another name, stored upper-cased, so "Whizz"
    // finds "WHIZZ".
    bank.Load("ricochet.wav", 1.0f, 1.0f, "whizz");
    EXPECT_EQ(bank.Find("gUNSHOT")->pitch, 1.5f);
    EXPECT_EQ(bank.Find("gunshot")->volume, 0.5f);
    EXPECT_EQ(bank.Find("Whizz")->name, "WHIZZ");
    try {
        bank.Find("ricochet");
        ADD_FAILURE() << "a renamed sound was found by its file name";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), "Sound 'RICOCHET' was not found in the SoundBank");
    }
    // ReportMissingAssets is a global: while it is 0, Find returns nullptr for an unknown name
    // instead of throwing, and it is set back to 1 so later tests see the throw.
    ReportMissingAssets = 0;
    EXPECT_EQ(bank.Find("nothing"), nullptr);
    ReportMissingAssets = 1;
}

} // namespace
