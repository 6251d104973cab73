// Feeds arbitrary bytes to the settings reader as the settings file's contents, and checks that every
// setting that sizes or counts something is in range, no value is longer than a setting can use, and
// what is written back reads back the same.
#include "app/TGame.h"
#include "app/TIniFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Read(TGame& game, const std::string& text) {
    game.IniFill();
    game.Ini->ReadText(text);
    game.IniExtract();
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TGame game;
    Read(game, std::string(reinterpret_cast<const char*>(data), size));
    for (int v : {game.FullScreen, game.Sound, game.Music, game.Speech, game.Fade, game.IntroShow, game.VSync,
                  game.Driver})
        if (!InRange(v, 0, 1)) std::abort();
    for (int v : {game.SoundVolume, game.MusicVolume, game.SpeechVolume, game.Particles})
        if (!InRange(v, 0, 100)) std::abort();
    if (!InRange(game.FullScreenProcess, 0, 2) || !InRange(game.WindowedProcess, 0, 2)) std::abort();
    if (game.bit != 16 && game.bit != 24 && game.bit != 32) std::abort();
    for (const auto& line : game.Ini->Items())
        if (line->Value.size() > TIniFile::MaxValueLength) std::abort();

    game.IniFill();
    TGame again;
    Read(again, game.Ini->Text());
    again.IniFill();
    if (again.Ini->Text() != game.Ini->Text()) std::abort();
    return 0;
}
