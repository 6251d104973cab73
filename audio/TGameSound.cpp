/*
 * Loads a sample under a name taken from its path and plays it by passing itself to the game's
 * GameSoundPlay.
 */
#include "audio/TGameSound.h"

#include "app/Globals.h"
#include "app/LoadHelpers.h"
#include "app/TGame.h"
#include "platform/AudioSample.h"

#include <cctype>

std::string SoundNameFromPath(const std::string& path) {
    std::string name = path;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // The dot > 0 test keeps a name that starts with its only dot whole. "sfx/Shot.wav" becomes
    // "SHOT", while ".wav" becomes ".WAV" rather than "".
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, int flags) {
    auto s = std::make_shared<TGameSound>();
    s->Load(path, flags);
    return s;
}

void TGameSound::Load(const std::string& path, int flags) {
    name = SoundNameFromPath(path);
    sound = LoadSoundOrFail(path, flags);
}

void TGameSound::PlayInChannel(std::shared_ptr<platform::AudioChannel>& channel, float pan) {
    // With no Game nothing plays and the channel is left as it was.
    if (Game) Game->GameSoundPlay(channel, this, pan);
}
