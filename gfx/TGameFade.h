#pragma once

#include <memory>

namespace platform {
class AudioChannel;
}
class TGameChannel;

// The one full-screen fade of the application object. It darkens or brightens the whole picture with a
// black rectangle, fades the music, speech and one sound channel with it, can be skipped by a key or a
// click, and tells the screen switch when a fade-out has finished. It advances once per logic tick.
class TGameFade {
public:
    int Length = 0;
    float Counter = 0;
    int Active = 0;
    int Out = 1;
    float Ratio = 0;
    int Done = 0;
    std::shared_ptr<platform::AudioChannel> Channel;
    std::shared_ptr<TGameChannel> Channel2;
    int Channel2IsGameChannelArray = 1;
    int AllowAnim = 0;
    int FadeInAborted = 0;
    float FadeCounterBeforeAbort = 0;
    int SetToFullOnAbort = 1;
    int AbortKey = 0;

    virtual ~TGameFade() = default;
    virtual int Init(float length, int out, std::shared_ptr<platform::AudioChannel> channel, int allowAnim,
                     int startCounter);
    virtual void Finish();
    virtual int Manage();
    virtual void CalcRatio();
    virtual void FadeChannels();
    virtual void Draw();
    virtual int GetDone();
};
