/*
 * Drives one OpenAL source for an AudioChannel. A static sample is attached to the source as its
 * single buffer, and OpenAL loops it. A streamed sample gets a SoundStream at cue time and a set
 * of kStreamBuffers buffers that move between free_ and the source's queue. queuedFrames_ tracks
 * the frames in each queued buffer and framesDone_ counts those already played. Pump returns
 * played buffers, refills some, and restarts a source that ran dry.
 */
#include "platform/OpenALAudioChannel.h"

#include "platform/OpenALAudioSample.h"
#include "platform/SoundCodec.h"

#include <AL/al.h>

#include <cmath>

namespace platform {

OpenALAudioChannel::OpenALAudioChannel(AudioDevice& device, int id, unsigned source)
    : AudioChannel(device, id), source_(source) {
    // Source 0 means the device had none left. No buffers are made, and the channel stays silent.
    if (source_ == 0) return;
    ALuint ids[kStreamBuffers];
    // Clearing the error first makes the check below reflect only alGenBuffers. On failure
    // buffers_ stays all zero, so no stream buffer ever becomes free.
    alGetError();
    alGenBuffers(kStreamBuffers, ids);
    if (alGetError() == AL_NO_ERROR) {
        for (int i = 0; i < kStreamBuffers; i++)
            buffers_[i] = ids[i];
    }
    // With the source relative to the listener, the position set by ApplyPan acts as a direction
    // from the listener.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    ApplyPan();
}

OpenALAudioChannel::~OpenALAudioChannel() {
    Release();
}

void OpenALAudioChannel::Release() {
    // OpenAL objects are deleted only while the device lives. The ids are zeroed either way, so a
    // second Release, such as the destructor after the device closed, does nothing.
    if (source_ != 0 && DeviceAlive()) {
        ALuint s = source_;
        alSourceStop(s);
        // Detaching the buffers first means they are no longer in use by the source when they are
        // deleted.
        alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(1, &s);
        for (unsigned b : buffers_) {
            ALuint id = b;
            if (id != 0) alDeleteBuffers(1, &id);
        }
    }
    source_ = 0;
    buffers_.fill(0);
    stream_.reset();
}

bool OpenALAudioChannel::Streaming() const {
    return sample_ && sample_->Streamed();
}

int OpenALAudioChannel::SourceState() {
    if (source_ == 0 || !DeviceAlive()) return AL_STOPPED;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

bool OpenALAudioChannel::Ended() {
    if (!sample_) return false;
    if (source_ == 0 || !DeviceAlive()) return true;
    const int state = SourceState();
    // A stream has ended only once the decoder is done and either nothing is queued or the source
    // has stopped after playing the rest.
    if (Streaming()) return streamEnded_ && (queuedFrames_.empty() || state == AL_STOPPED);
    return state == AL_STOPPED;
}

bool OpenALAudioChannel::Playing() {
    if (!sample_ || source_ == 0 || !DeviceAlive()) return false;
    if (Streaming()) return wantPlay_ && !Ended(); // a brief underrun still counts as playing
    return SourceState() == AL_PLAYING;
}

double OpenALAudioChannel::PositionMs() {
    if (!sample_ || source_ == 0 || !DeviceAlive() || sample_->SampleRate() <= 0) return 0;
    ALint offset = 0;
    // AL_SAMPLE_OFFSET counts only within the buffers still queued, so a stream adds framesDone_.
    // Example: 24576 frames unqueued plus offset 1000 at 44100 Hz is about 580 ms.
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    double frames = static_cast<double>(offset);
    if (Streaming()) frames += static_cast<double>(framesDone_);
    double ms = 1000.0 * frames / sample_->SampleRate();
    const double length = sample_->LengthMs();
    // A looping sample's played frames keep growing, so the position is wrapped by the sample's
    // length.
    if (sample_->Looped() && length > 0) ms = std::fmod(ms, length);
    return ms;
}

void OpenALAudioChannel::ClearQueue() {
    if (source_ != 0) {
        // Stop, detach and rewind return the source to AL_INITIAL, the state from which DoResume
        // starts playback.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alSourceRewind(source_);
    }
    // Every real buffer id becomes free again; ids left at 0 by a failed alGenBuffers are skipped.
    free_.clear();
    for (unsigned b : buffers_)
        if (b != 0) free_.push_back(b);
    queuedFrames_.clear();
    framesDone_ = 0;
    stream_.reset();
    streamEnded_ = false;
}

bool OpenALAudioChannel::QueueNext() {
    if (!stream_ || streamEnded_ || free_.empty()) return false;
    const int channels = stream_->Channels();
    pcm_.resize(static_cast<std::size_t>(kFramesPerBuffer) * channels);
    long got = stream_->Read(pcm_.data(), kFramesPerBuffer);
    // Only a clean end (0) restarts a looping track; a negative result ends it below.
    if (got == 0 && sample_->Looped()) {
        // A looping track starts over; a track that yields nothing even then is over.
        if (stream_->Rewind()) got = stream_->Read(pcm_.data(), kFramesPerBuffer);
    }
    if (got <= 0) {
        // The end, or damaged data in the middle of a track: the music ends there.
        streamEnded_ = true;
        return false;
    }
    const ALuint buffer = free_.back();
    free_.pop_back();
    // The byte count is frames times channels times 2: 8192 stereo frames is 32768 bytes.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(),
                 static_cast<ALsizei>(got * channels * static_cast<long>(sizeof(std::int16_t))),
                 stream_->SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    // The frame count is recorded so Pump can add it to framesDone_ when this buffer is unqueued.
    queuedFrames_.push_back(got);
    return true;
}

void OpenALAudioChannel::DoCue() {
    // Cueing leaves the channel not playing; playback begins with DoResume.
    wantPlay_ = false;
    if (source_ == 0 || !DeviceAlive()) return;
    ClearQueue();
    if (Streaming()) {
        // A stream loops by rewinding in QueueNext, not through OpenAL, which would repeat only
        // the queued buffers.
        alSourcei(source_, AL_LOOPING, AL_FALSE);
        // A fresh decoder is made for each cue, so cueing again starts the track from the
        // beginning.
        stream_ = SoundStream::Open(sample_->Path());
        if (!stream_) {
            streamEnded_ = true;
            return;
        }
        // Only kBuffersAtCue buffers are decoded up front; Pump fills the others.
        for (int i = 0; i < kBuffersAtCue; i++)
            QueueNext();
    } else {
        // A sample that is not an OpenALAudioSample has no buffer here, and the channel stays
        // silent.
        auto* sample = dynamic_cast<OpenALAudioSample*>(sample_.get());
        if (!sample) return;
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(sample->Buffer()));
        alSourcei(source_, AL_LOOPING, sample_->Looped() ? AL_TRUE : AL_FALSE);
    }
}

void OpenALAudioChannel::DoResume() {
    wantPlay_ = true;
    if (source_ == 0 || !DeviceAlive()) return;
    const int state = SourceState();
    // Only an initial or paused source is started. A stopped source is left as is; for streams,
    // Pump restarts it.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

void OpenALAudioChannel::DoPause() {
    wantPlay_ = false;
    if (source_ == 0 || !DeviceAlive()) return;
    if (SourceState() == AL_PLAYING) alSourcePause(source_);
}

void OpenALAudioChannel::DoStop() {
    wantPlay_ = false;
    if (source_ == 0 || !DeviceAlive()) return;
    ClearQueue();
}

void OpenALAudioChannel::ApplyVolume() {
    if (source_ != 0 && DeviceAlive()) alSourcef(source_, AL_GAIN, volume_);
}

void OpenALAudioChannel::ApplyPan() {
    // A point on the unit half circle in front of the listener: -1 hard left, 0 centre, 1 hard right.
    if (source_ != 0 && DeviceAlive())
        alSource3f(source_, AL_POSITION, pan_, 0.0f, -std::sqrt(1.0f - pan_ * pan_));
}

void OpenALAudioChannel::ApplyRate() {
    if (source_ != 0 && DeviceAlive()) alSourcef(source_, AL_PITCH, rate_);
}

void OpenALAudioChannel::Pump() {
    if (!Streaming() || source_ == 0 || !DeviceAlive()) return;
    ALint processed = 0;
    // OpenAL returns processed buffers oldest first, which matches the order of queuedFrames_.
    // Each one goes back to free_ and its frames are added to framesDone_.
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !queuedFrames_.empty()) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        free_.push_back(buffer);
        framesDone_ += queuedFrames_.front();
        queuedFrames_.pop_front();
    }
    // At most kRefillsPerPump buffers are refilled per call. Refilling stops early at the end of
    // the stream or when no buffer is free.
    for (int i = 0; i < kRefillsPerPump; i++)
        if (!QueueNext()) break;
    // A frame that took longer than the queue lasts lets the source run dry; carry on.
    if (wantPlay_ && SourceState() == AL_STOPPED && !queuedFrames_.empty()) alSourcePlay(source_);
}

} // namespace platform
