/*
 * Adds the sound settings and channel states to the harness dump and reports the sounds that were
 * started, each labelled with the game role of its channel. Channel ids are matched against the
 * game's named channels first, then the pooled ones.
 */
#include "harness/AudioProbe.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "platform/AudioChannel.h"
#include "platform/AudioDevice.h"
#include "platform/Platform.h"

#include <cstdio>

namespace {
std::string ChannelLabel(int id) {
    if (!Game) return "ch" + std::to_string(id);
    // An empty channel slot never matches.
    auto is = [id](const TGame::Channel& c) { return c && c->Id() == id; };
    if (is(Game->MusicChannel)) return "music";
    if (is(Game->SpeechChannel)) return "speech";
    if (is(Game->EscapeChannel)) return "escape";
    if (is(Game->SpecialChannel)) return "special";
    if (Game->Channels) {
        // A pooled channel is named by its place in the pool, such as pool2.
        for (int i = 0; i < Game->Channels->Count(); i++) {
            auto c = Game->Channels->ChannelByIndex(i);
            if (c && is(c->Channel)) return "pool" + std::to_string(i);
        }
    }
    // An id that matches no channel, or any id when there is no Game, keeps its number, as in ch7.
    return "ch" + std::to_string(id);
}
} // namespace

void AddAudioState(StateDump::Entries& e) {
    if (!Game) return;
    auto& g = *Game;
    e.emplace_back("audio.Sound", DumpValue(g.Sound));
    e.emplace_back("audio.Music", DumpValue(g.Music));
    e.emplace_back("audio.Speech", DumpValue(g.Speech));
    e.emplace_back("audio.SoundVolume", DumpValue(g.SoundVolume));
    e.emplace_back("audio.MusicVolume", DumpValue(g.MusicVolume));
    e.emplace_back("audio.SpeechVolume", DumpValue(g.SpeechVolume));
    e.emplace_back("audio.SoundDriver", g.SoundDriver);
    e.emplace_back("audio.MusicName", g.MusicName);
    e.emplace_back("audio.MusicFileName", g.MusicFileName);
    e.emplace_back("audio.MusicRestart", DumpValue(g.MusicRestart));
    e.emplace_back("audio.MusicStopped", DumpValue(g.MusicStopped));
    e.emplace_back("audio.SpeechStopped", DumpValue(g.SpeechStopped));
    // An absent channel shows as "none" and, for music, a volume of 0.
    e.emplace_back("audio.music.state", g.MusicChannel ? g.MusicChannel->StateName() : "none");
    e.emplace_back("audio.music.volume",
                   DumpValue(g.MusicChannel ? static_cast<double>(g.MusicChannel->Volume()) : 0.0));
    e.emplace_back("audio.speech.state", g.SpeechChannel ? g.SpeechChannel->StateName() : "none");
    e.emplace_back("audio.pool.playing", DumpValue(g.Channels ? g.Channels->CountPlaying() : 0));
}

std::string TakeSoundsStarted() {
    if (!platform::HasServices()) return "";
    std::string out;
    // One line for each start the audio device returns: the channel label, the sound name or "-"
    // when it has none, then volume, pan and rate with three decimals.
    for (auto& s : platform::Services().audio().TakeStarts()) {
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, " %.3f %.3f %.3f\n", s.volume, s.pan, s.rate);
        out += ChannelLabel(s.channel) + " " + (s.sound.empty() ? "-" : s.sound) + numbers;
    }
    return out;
}
