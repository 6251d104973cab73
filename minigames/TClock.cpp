/*
 * Drives a clock sprite whose `seconds` moves by `motion` once per real second. manage is polled
 * each tick and compares the millisecond clock to `time`; when that time is reached it steps,
 * schedules the next step and plays the tick that TickSoundNow and TickRate choose for the new
 * value. Draw paints the face, then the hand at 6 degrees per second, in random colours inside the
 * warning zone. Init zeroes the value, while StartCounting only re-arms the timer.
 */
#include "minigames/TClock.h"

#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "minigames/MiniGameSupport.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <cmath>

namespace {
constexpr int kSecondMs = 1000;
// The hand's pivot on the dial, from the face's centre.
constexpr float kPivotX = -5.0f, kPivotY = 26.0f;
} // namespace

std::shared_ptr<TClock> TClock::CreateClock(const std::shared_ptr<TGameImage>& image, float x, float y,
                                            int seconds, int motion, int maxtime, int warnTime) {
    auto c = std::make_shared<TClock>();
    c->SetImage(image);
    c->x = x;
    c->y = y;
    c->seconds = seconds;
    c->motion = motion;
    c->maxtime = maxtime;
    c->warnTime = warnTime;
    // The first step comes one second after creation, not at once.
    c->time = NowMs() + kSecondMs;
    c->deg = 0;
    c->tickSound = SoundBank->Find("tick");
    c->tickAlarmSound = SoundBank->Find("timelowtick");
    c->clockHand = ImageBank->Find("clockHand");
    return c;
}

void TClock::Init() {
    time = NowMs() + kSecondMs;
    seconds = 0;
}

void TClock::StartCounting() {
    time = NowMs() + kSecondMs;
}

bool TClock::InWarningZone() const {
    // Counting up to maxtime 30 with warnTime 5, the zone starts at 25; any other motion, counting
    // down to 0 with warnTime 5, is in the zone at 5 and below.
    return motion == 1 ? seconds >= maxtime - warnTime : seconds <= maxtime + warnTime;
}

std::shared_ptr<TGameSound> TClock::TickSoundNow() const {
    // The exact complement of InWarningZone, so the alarm tick plays just inside the zone.
    bool plain = motion == 1 ? seconds < maxtime - warnTime : seconds > maxtime + warnTime;
    return plain ? tickSound : tickAlarmSound;
}

float TClock::TickRate() const {
    if (motion == 1) {
        // Up to 30 with warnTime 5: values below 25 and from 25 to 32 tick at 1.0, and values
        // above 32 tick at 2.0.
        if (seconds < maxtime - warnTime) return 1.0f;
        return seconds > maxtime + warnTime / 2 ? 2.0f : 1.0f;
    }
    // Down to 0 with warnTime 5: 6 and above tick at 2.0, 3 to 5 at 1.0, and 0 to 2 at 1.5, since
    // they are below 0 + 2 + 1.
    if (seconds > maxtime + warnTime) return seconds > maxtime + 4 ? 2.0f : 1.0f;
    return seconds < maxtime + warnTime / 2 + 1 ? 1.5f : 1.0f;
}

void TClock::manage() {
    int now = NowMs();
    // At most one step per call, and the next is timed from now, so a late call never catches up
    // on missed seconds.
    if (now < time) return;
    seconds += motion;
    time = now + kSecondMs;
    PlayOnPoolAtRate(TickSoundNow(), TickRate());
}

void TClock::Draw() {
    TSprite::Draw();
    if (!clockHand || !clockHand->image) return;
    auto& d = platform::Services().display();
    // A full turn every 60 seconds; a negative count keeps its sign through %, which gives a
    // negative angle.
    deg = (seconds % 60) * 6;
    d.SetBlend(platform::Blend::Alpha);
    d.SetAlpha(Alpha);
    d.SetRotation(static_cast<float>(deg));
    if (InWarningZone()) {
        auto& rng = platform::Rng();
        // A fresh random colour on each draw, so the hand flickers.
        d.SetColor(rng.Int(0, 255), rng.Int(0, 255), rng.Int(0, 255));
    } else {
        d.SetColor(255, 255, 255);
    }
    clockHand->image->Draw(d, std::trunc(x + kPivotX), std::trunc(y + kPivotY), 0);
    // Rotation, colour and alpha go back to their defaults so that later drawing is not affected.
    d.SetRotation(0);
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
}
