/*
 * Runs the pool of sound-effect channels that Create fills with fresh TGameChannels. GetChannel
 * hands them out in turn, and PlayGameSound starts a sound on one through the game. Manage shares
 * the volume out again every tick. Each volume change comes from one factor, which BalanceVolumes
 * derives from the number of playing channels and SetVolume applies to every channel's
 * OriginalVolume. StopGameChannel swaps a channel for a new one rather than reusing it, so Count
 * stays the same.
 */
#include "audio/TChannelArray.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "platform/AudioChannel.h"

#include <algorithm>

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
    auto a = std::make_shared<TChannelArray>();
    for (int i = 0; i < count; i++)
        a->Items.push_back(TGameChannel::Create());
    return a;
}

void TChannelArray::Kill() {
    for (auto& c : Items)
        if (c) c->Kill();
    Items.clear();
    Current.reset();
}

std::shared_ptr<TGameChannel> TChannelArray::GetChannel() {
    const int n = Count();
    if (n == 0) return nullptr;
    // start stays -1 when Current is null or no longer in Items (after Kill, say), so the search
    // then begins at index 0.
    int start = -1;
    for (int i = 0; i < n; i++)
        if (Items[i] == Current) start = i;
    // Every channel once, beginning after Current and ending with Current itself.
    for (int step = 1; step <= n; step++) {
        // Example: n = 4 and start = 2 visit 3, 0, 1, 2.
        const int i = (start + step) % n;
        auto& c = Items[i];
        if (!c || c->Reserved == 1) continue;
        // A channel without a platform channel counts as free.
        if (c->PlayWhenFinished == 0 || !c->Channel || !c->Channel->Playing()) {
            Current = c;
            return c;
        }
    }
    return nullptr;
}

std::shared_ptr<TGameChannel> TChannelArray::ChannelByIndex(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return Items[index];
}

void TChannelArray::SetVolume(float factor) {
    // SoundVolume is a percentage; with no Game the factor alone sets the volume.
    const float sound = Game ? Game->SoundVolume / 100.0f : 1.0f;
    for (auto& c : Items)
        if (c && c->Channel) c->Channel->SetVolume(c->OriginalVolume * factor * sound);
}

int TChannelArray::CountPlaying() {
    int n = 0;
    for (auto& c : Items)
        if (c && c->Channel && c->Channel->Playing()) n++;
    return n;
}

float TChannelArray::BalanceVolumes(int extra) {
    const int n = CountPlaying() + extra;
    // Example: MaxVol 1.5 with 3 channels playing gives 0.5; with 1 playing, 1.5 is capped to 1.
    const float factor = n == 0 ? 1.0f : std::min(1.0f, MaxVol / static_cast<float>(n));
    SetVolume(factor);
    return factor;
}

void TChannelArray::Manage() {
    BalanceVolumes(0);
}

std::shared_ptr<TGameChannel> TChannelArray::PlayGameSound(const std::shared_ptr<TGameSound>& sound,
                                                           std::shared_ptr<TGameChannel> channel,
                                                           float volume, float pan) {
    if (!sound) return nullptr;
    if (!channel) channel = GetChannel();
    if (!channel) return nullptr;
    channel->OriginalVolume = volume;
    // The shared sound's own volume setting is left alone; the pool's share is passed with the call.
    const float share = BalanceVolumes(1) * volume;
    if (Game) Game->GameSoundPlay(channel->Channel, sound.get(), pan, share);
    return channel;
}

void TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
    if (!channel) return;
    // Since the fresh channel becomes Current at the last index, the next GetChannel search starts
    // at index 0.
    std::erase(Items, channel);
    if (channel->Channel) channel->Channel->Stop();
    auto fresh = TGameChannel::Create();
    Items.push_back(fresh);
    Current = fresh;
}
