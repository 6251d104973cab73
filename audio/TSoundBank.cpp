/*
 * Holds the sounds loaded from one folder. Load builds the path with FileFor, creates the sound,
 * sets its pitch and volume and appends it. Find compares an upper-cased key with the stored names
 * in loading order.
 */
#include "audio/TSoundBank.h"

#include "app/Globals.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"
#include "audio/TGameSound.h"

#include <cctype>

std::shared_ptr<TSoundBank> SoundBank;

namespace {
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

void TSoundBank::SetPath(const std::string& path) {
    Path = EnsureSlash(path);
}

std::string TSoundBank::FileFor(const std::string& file) const {
    std::string base = file;
    std::string ext = Ext;
    const auto slash = file.find_last_of("/\\");
    const auto dot = file.find_last_of('.');
    // A dot counts only when it follows the last separator. "shot.ogg" gives Path + "shot.ogg",
    // while "sfx.v2/shot" keeps Ext and gives Path + "sfx.v2/shot.wav".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        base = file.substr(0, dot);
        ext = file.substr(dot);
    }
    return Path + base + ext;
}

std::shared_ptr<TGameSound> TSoundBank::Load(const std::string& file, float pitch, float volume,
                                             const std::string& name, int flags) {
    auto sound = TGameSound::Create(FileFor(file), flags);
    sound->pitch = pitch;
    sound->volume = volume;
    // Stored upper-cased, as SoundNameFromPath names are, so Find's upper-cased key matches
    // regardless of case.
    if (!name.empty()) sound->name = Upper(name);
    Items.push_back(sound);
    return sound;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) {
    const std::string key = Upper(name);
    // With duplicate names, the sound loaded first is returned.
    for (auto& s : Items)
        if (s && s->name == key) return s;
    if (ReportMissingAssets == 1) ReportError("Sound '" + key + "' was not found in the SoundBank", 1);
    return nullptr;
}
