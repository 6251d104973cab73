/*
 * Builds a throwaway world for UI tests, along with the asset files they need. The constructor
 * makes a randomly named temporary folder with one subfolder per asset kind and starts a headless
 * platform with silent audio, installed as the service provider. It then creates the game object,
 * publishes it in the global Game and points the game's asset paths at the subfolders. The
 * destructor undoes these steps in reverse order and deletes the folder. The helpers write real
 * PNG, font description and WAV files, so tests go through the game's own loaders; Record puts a
 * RecordingDisplay in front of the SDL display, and Pointer fakes one tick of mouse state.
 */
#include "UiFixture.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "platform/SdlDisplay.h"
#include "ui/TBitmapFont.h"
#include "ui/TMousePointer.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

// Each field is left-aligned and padded to a fixed width. For example, id 65 prints as "char id=65
// x=0 ..." with the number followed by two spaces.
std::string FntLine(const GlyphSpec& g) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "char id=%-4d x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d yoffset=%-3d xadvance=%-3d "
                  "page=0  chnl=0",
                  g.id, g.x, g.y, g.w, g.h, g.xoff, g.yoff, g.adv);
    return buf;
}

UiWorld::UiWorld() {
    // Static, so it is seeded once and keeps running across worlds; each world draws a new number,
    // which makes two live worlds sharing a folder unlikely.
    static std::mt19937 names(std::random_device{}());
    dir = fs::temp_directory_path() / ("dr-ui-" + std::to_string(names()));
    // create_directories also creates dir itself on the first pass.
    for (const char* sub : {"graphics", "menus", "sound", "text", "fonts"})
        fs::create_directories(dir / sub);
    // The platform's home folder sits inside dir, so remove_all in the destructor takes it too.
    auto options = platform::PlatformOptions::Headless((dir / "home").string());
    options.audio = "silent";
    platform = platform::Platform::Create(options);
    if (!platform) throw std::runtime_error("no headless platform");
    // Installed before the game is built and removed only after the game is destroyed in the
    // destructor.
    platform::InstallServices(platform.get());
    game = std::make_unique<TGame>();
    Game = game.get();
    game->SetSubPathWrapper("Dustrunner Test");
    game->Init(0);
    game->SetImagePath((dir / "graphics").string());
    game->SetMenuPath((dir / "menus").string());
    game->SetSoundPath((dir / "sound").string());
    game->SetTextPath((dir / "text").string());
    game->ChannelsCreate(16);
    // With a delta of 1 each Manage call is one fixed tick, which is what the tests count. For
    // example, a 200 ms pressed image lasts 40 ticks and a 500 ms transition lasts 100.
    LogicDelta = 1.0f;
    ErrorsOnScreen = 0;
    // Key and typed-character state is global (KeyPressed, CharTyped, CharPut/CharGet), so
    // anything left over from an earlier world is flushed.
    FlushKeys();
}

UiWorld::~UiWorld() {
    // Detached before recorder.reset() below, so the platform never holds a pointer to a destroyed
    // recorder.
    platform->OverrideDisplay(nullptr);
    platform::ImageFont::SetCurrent(nullptr);
    FlushKeys();
    game->Kill();
    // Game is cleared before the object it points to is destroyed.
    Game = nullptr;
    game.reset();
    recorder.reset();
    platform::InstallServices(nullptr);
    platform.reset();
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void UiWorld::WritePng(const std::string& path, int w, int h, int r, int g, int b) {
    platform::Pixmap p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // At returns four bytes per pixel, written here as red, green, blue and a fully opaque
            // alpha.
            auto* px = p.At(x, y);
            px[0] = static_cast<std::uint8_t>(r);
            px[1] = static_cast<std::uint8_t>(g);
            px[2] = static_cast<std::uint8_t>(b);
            px[3] = 255;
        }
    std::string error;
    // A failed save throws with the codec's message.
    if (!platform::SavePng(path, p, &error)) throw std::runtime_error(error);
}

std::string UiWorld::MakeBitmapFont(const std::string& name) {
    std::string stem = (dir / "fonts" / name).string();
    // A white texture, so a glyph's drawn colour is whatever colour the text is drawn with.
    WritePng(stem + ".png", 64, 64, 255, 255, 255);
    std::string fnt = "info scaleF=1.0 \nscaleW=64   scaleH=64  \n";
    const int ids[] = {'A', 'B', 'C', 'X', 'Y', 'Z', 'a', ' ', 0x263A, '_', '.'};
    int i = 0;
    for (int id : ids) {
        // Glyphs sit 7 to a row, 9 px apart across and 12 down; for example, '.' at index 10 gets
        // x 27, y 12. Most glyphs are 8x10 with y offset 1 and advance 9, while the space has no
        // size.
        GlyphSpec g{id, (i % 7) * 9, (i / 7) * 12, id == ' ' ? 0 : 8, id == ' ' ? 0 : 10, 0, 1, 9};
        // The comma operator sets all three fields. The lower-case 'a' is 7 high, shifted down by
        // 4 and advances 8.
        if (id == 'a') g.h = 7, g.yoff = 4, g.adv = 8;
        if (id == '_') g.h = 2, g.yoff = 9, g.adv = 7;
        // The '_' advance of 7 and '.' advance of 4 set the spacing that the cursor and dots tests
        // measure.
        if (id == '.') g.w = 2, g.h = 2, g.yoff = 9, g.adv = 4;
        fnt += FntLine(g) + "\n";
        i++;
    }
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(stem + ".fnt", std::ios::binary) << fnt;
    // Returned without extension; LoadBitmapFont passes this stem to TBitmapFont::Create.
    return stem;
}

std::shared_ptr<TBitmapFont> UiWorld::LoadBitmapFont() {
    return TBitmapFont::Create(MakeBitmapFont(), -1);
}

void UiWorld::MakeButton(const std::string& name, int w, int h, bool down, bool disabled) {
    std::string base = (dir / "menus" / name).string();
    // Plain and hover (MO) images always exist. The _down and _disabled variants are written only
    // when asked, so tests can check whether a button picks them up.
    WritePng(base + ".png", w, h);
    WritePng(base + "MO.png", w, h, 250, 250, 100);
    if (down) WritePng(base + "_down.png", w, h, 100, 100, 100);
    if (disabled) WritePng(base + "_disabled.png", w, h, 60, 60, 60);
}

void UiWorld::MakeSound(const std::string& name) {
    WriteWav((dir / "sound" / (name + ".wav")).string());
}

void UiWorld::WriteWav(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // Both writers emit little-endian bytes, as the RIFF format requires.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; i++)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    // 441 samples at 22050 Hz are 20 ms of sound.
    const std::uint32_t samples = 441;
    out.write("RIFF", 4);
    // The RIFF size counts "WAVE" (4), the fmt chunk (8 + 16) and the data header (8) plus the
    // samples: 36 + 882 = 918.
    put32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(16);
    // The fields are PCM format 1, one channel, 22050 Hz, a byte rate of 44100 (22050 samples x 2
    // bytes), a block align of 2 and 16 bits per sample.
    put16(1);
    put16(1);
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(samples * 2);
    // A sawtooth from 0 to 14700 repeating every 50 samples; the values stay below 32768, so they
    // are positive as signed samples.
    for (std::uint32_t i = 0; i < samples; i++)
        put16(static_cast<std::uint16_t>((i % 50) * 300));
}

void UiWorld::MakeMenuSounds() {
    MakeSound("buttonMO");
    MakeSound("buttonclick");
}

RecordingDisplay& UiWorld::Record() {
    // The recorder is created and installed once. Later calls only clear its log, and it stays in
    // place until the world ends.
    if (!recorder) {
        recorder = std::make_unique<RecordingDisplay>(platform->sdlDisplay());
        platform->OverrideDisplay(recorder.get());
    }
    recorder->calls.clear();
    return *recorder;
}

void UiWorld::Pointer(int x, int y, bool click, bool down) {
    auto& m = *game->Mouse;
    m.x = x;
    m.y = y;
    // Hits from the previous tick are cleared first, so a click counts only on the tick it is
    // given.
    m.ClearMouseHit();
    if (click) m.h1 = 1;
    // A click also holds the button down for that tick.
    m.b1 = (click || down) ? 1 : 0;
    // This recomputes totals such as mh (hits over all buttons) and mb (buttons held), which
    // buttons and menus read.
    m.CalcButtonTotals();
}
