#include "audio/TGameChannel.h"

#include "platform/AudioChannel.h"
#include "platform/Platform.h"

// Create takes a new channel from the platform audio service; Kill stops it and drops it.
std::shared_ptr<TGameChannel> TGameChannel::Create() {
    auto c = std::make_shared<TGameChannel>();
    c->Channel = platform::Services().audio().CreateChannel();
    return c;
}

void TGameChannel::Kill() {
    if (Channel) Channel->Stop();
    Channel.reset();
}
