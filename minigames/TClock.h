#pragma once

#include "gfx/TSprite.h"

#include <memory>

class TGameImage;
class TGameSound;

// The mini-games' clock: a watch face with one hand that steps once a real second, counting down to or up
// to an end value, ticking louder and faster and flashing its hand inside the warning zone.
class TClock : public TSprite {
public:
    int radius = 76;
    int time = 0;    // millisecond clock time of the next step
    int seconds = 0; // the value shown
    std::shared_ptr<TGameSound> tickSound;
    std::shared_ptr<TGameSound> tickAlarmSound;
    std::shared_ptr<TGameImage> clockHand;
    int maxtime = 30; // the end value of seconds
    int deg = 0;      // the hand's angle, recomputed at every draw
    int motion = 0;   // +1 counts up, -1 counts down
    int warnTime = 0; // width of the warning zone in seconds

    // A clock on the face image at (x, y) showing `seconds`, counting by motion towards maxtime.
    static std::shared_ptr<TClock> CreateClock(const std::shared_ptr<TGameImage>& image, float x, float y,
                                               int seconds, int motion, int maxtime, int warnTime);
    // Back to 0 seconds, the next step a second from now.
    void Init() override;
    // The next step a second from now, the value shown kept: the clock starts counting.
    void StartCounting();
    void Draw() override;
    // Once per logic tick: steps and ticks once the millisecond clock has reached `time`.
    virtual void manage();

    // Whether the shown value lies in the warning zone.
    bool InWarningZone() const;
    // The rate the tick of the current value plays at.
    float TickRate() const;
    // The sound of the current value: the plain tick or the alarm tick.
    std::shared_ptr<TGameSound> TickSoundNow() const;
};
