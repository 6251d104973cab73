#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioDevice;
class AudioSample;

// One voice of the audio device. Cue prepares a sample paused; Resume starts or continues it; Pause
// holds it where it is; Stop ends it. A sound that has played to its end stays ended: Resume does not
// start it again (only a new Cue does). A channel that is playing keeps playing when its last holder
// lets go of it; the device releases it once it has finished.
class AudioChannel : public std::enable_shared_from_this<AudioChannel> {
public:
    virtual ~AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Number of this channel, unique within its device.
    int Id() const { return id_; }

    void Cue(const std::shared_ptr<AudioSample>& sample);
    void Resume();
    void Pause();
    void Stop();
    // Volume 0..1, pan -1 (left) .. 1 (right), rate 1.0 normal; values outside are clamped.
    void SetVolume(float volume);
    void SetPan(float pan);
    void SetRate(float rate);

    float Volume() const { return volume_; }
    float Pan() const { return pan_; }
    float Rate() const { return rate_; }
    const std::shared_ptr<AudioSample>& Sample() const { return sample_; }
    virtual bool Playing() = 0;
    // Cued or paused: resuming would make it sound.
    bool Paused() { return sample_ && paused_ && !Ended(); }
    // "playing", "paused" or "stopped" (nothing cued, stopped, or played to its end).
    std::string StateName();
    // Milliseconds into the sample (within one pass of a looping sample).
    virtual double PositionMs() = 0;

    // Called by the device once per frame: refills a streamed sample's queue.
    virtual void Pump() {}

protected:
    AudioChannel(AudioDevice& device, int id);
    // Whether the device still exists (game objects may outlive the platform).
    bool DeviceAlive() const { return !deviceAlive_.expired(); }

    virtual void DoCue() = 0;
    virtual void DoResume() = 0;
    virtual void DoPause() = 0;
    virtual void DoStop() = 0;
    virtual void ApplyVolume() = 0;
    virtual void ApplyPan() = 0;
    virtual void ApplyRate() = 0;
    // The cued sample has played to its end (never for a looping one).
    virtual bool Ended() = 0;

    std::shared_ptr<AudioSample> sample_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float rate_ = 1.0f;

private:
    AudioDevice* device_;
    std::weak_ptr<int> deviceAlive_;
    int id_;
    bool paused_ = false;
    bool fresh_ = false; // cued and not yet started
};

} // namespace platform
