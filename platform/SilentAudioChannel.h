#pragma once

#include "platform/AudioChannel.h"

namespace platform {

class Clock;

// A channel of the silent device: plays nothing, but a started sample counts as playing for its length
// (scaled by the rate) on the platform clock, and pausing holds the position.
class SilentAudioChannel final : public AudioChannel {
public:
    SilentAudioChannel(AudioDevice& device, int id, Clock& clock);

    bool Playing() override;
    double PositionMs() override;

private:
    void DoCue() override;
    void DoResume() override;
    void DoPause() override;
    void DoStop() override;
    void ApplyVolume() override {}
    void ApplyPan() override {}
    void ApplyRate() override;
    bool Ended() override;

    // Milliseconds of the sample played, counting every pass of a looping sample.
    double Played();
    double Now();

    Clock* clock_;
    double played_ = 0;        // up to runningSince_
    double runningSince_ = -1; // clock time of the last resume, -1 while held
    float appliedRate_ = 1.0f; // rate of the stretch since runningSince_
};

} // namespace platform
