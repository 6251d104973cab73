#pragma once

#include "RecordingDisplay.h"

#include "app/TGame.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <string>

class TBitmapFont;

// A glyph of a generated bitmap font.
struct GlyphSpec {
    int id, x, y, w, h, xoff, yoff, adv;
};

// One description line in the fixed-width layout the font files use.
std::string FntLine(const GlyphSpec& g);

// A headless platform with the application object (Game) initialised and its folders (graphics, menus,
// sound, text, fonts) in a fresh temporary folder, the pool of 16 channels and LogicDelta 1.
class UiWorld {
public:
    UiWorld();
    ~UiWorld();

    // Writes a w x h PNG of one colour.
    static void WritePng(const std::string& path, int w, int h, int r = 200, int g = 200, int b = 200);
    // A 64x64 glyph texture and a description of the letters A B C X Y Z (advance 9), a (8), space (9), one
    // character above 255 (U+263A), "_" (7) and "." (4); returns the path stem in the fonts folder.
    std::string MakeBitmapFont(const std::string& name = "tiny");
    std::shared_ptr<TBitmapFont> LoadBitmapFont();
    // name.png, nameMO.png (and _down, _disabled when asked) in the menu folder.
    void MakeButton(const std::string& name, int w, int h, bool down = false, bool disabled = false);
    // A short WAV file at path.
    static void WriteWav(const std::string& path);
    // A short WAV file in the sound folder.
    void MakeSound(const std::string& name);
    // The two menu sounds.
    void MakeMenuSounds();

    // Starts recording the drawing calls (until the world ends).
    RecordingDisplay& Record();
    // The pointer at (x, y); click adds one left click to be read this tick.
    void Pointer(int x, int y, bool click = false, bool down = false);

    std::filesystem::path dir;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<TGame> game;
    std::unique_ptr<RecordingDisplay> recorder;
};
