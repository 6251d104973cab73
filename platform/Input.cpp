/*
 * Poll merges three sources in a fixed order: a pending close signal, then injected events, then
 * the window system through PollSystem. Every delivered event passes through Track, which keeps
 * the cursor, the mouse buttons and focus current in both modes. Update, used in polled mode,
 * drains Poll into the keyboard hit and down counters, a typed-character queue and the close flag,
 * which KeyHit, KeyDown, GetChar and CloseRequested then read. SetPolled clears that state on
 * entering polled mode and, on leaving, discards pending events while keeping a close request
 * pending for the event-mode reader.
 */
#include "platform/Input.h"

#include "platform/CloseSignals.h"

namespace platform {

namespace {
Event CloseEvent() {
    Event e;
    e.type = Event::Type::Terminate;
    return e;
}
} // namespace

bool Input::Poll(Event& e) {
    // A close signal is a close request, before anything else pending.
    if (TakeCloseSignal()) {
        e = CloseEvent();
        Track(e);
        return true;
    }
    if (!injected_.empty()) {
        e = injected_.front();
        injected_.pop_front();
        Track(e);
        return true;
    }
    if (PollSystem(e)) {
        Track(e);
        return true;
    }
    return false;
}

void Input::Track(const Event& e) {
    switch (e.type) {
    case Event::Type::MouseDown:
    case Event::Type::MouseUp:
        // Buttons outside 1..3 change no counters but still move the cursor through the
        // fallthrough; hits count presses only.
        if (e.data >= 1 && e.data <= 3) {
            bool down = e.type == Event::Type::MouseDown;
            if (down) mouseHits_[e.data - 1]++;
            mouseDowns_[e.data - 1] = down ? 1 : 0;
        }
        [[fallthrough]];
    case Event::Type::MouseMove:
        cursorX_ = e.x;
        cursorY_ = e.y;
        break;
    case Event::Type::Suspend:
        focused_ = false;
        break;
    case Event::Type::Resume:
        focused_ = true;
        break;
    default:
        break;
    }
}

void Input::Drain() {
    // A close request is never thrown away with the rest: it waits for the next reader.
    Event e;
    bool close = false;
    // Each discarded event still goes through Track inside Poll, so cursor and button state stay
    // current.
    while (Poll(e))
        close = close || e.type == Event::Type::Terminate;
    // Injected at the back of an emptied queue, the close request is the next event Poll returns
    // unless a new close signal arrives first.
    if (close) Inject(CloseEvent());
}

void Input::SetPolled(bool on) {
    if (on && !polled_) {
        Flush();
        // Recording whether a close was already seen stops leaving polled mode from injecting that
        // same close again.
        closedBeforePolling_ = closeRequested_;
    }
    if (!on && polled_) {
        Drain();
        // A close request that a polled loop saw (and ended on) still ends the game.
        if (closeRequested_ && !closedBeforePolling_) Inject(CloseEvent());
    }
    polled_ = on;
}

void Input::Update() {
    Event e;
    while (Poll(e)) {
        switch (e.type) {
        case Event::Type::KeyDown:
            // Key codes outside 0..255 are dropped.
            if (e.data >= 0 && e.data < 256) {
                hits_[e.data]++;
                downs_[e.data] = 1;
            }
            break;
        case Event::Type::KeyUp:
            if (e.data >= 0 && e.data < 256) downs_[e.data] = 0;
            break;
        case Event::Type::KeyChar:
            // At most 256 typed characters wait; later ones are dropped until GetChar takes some.
            if (chars_.size() < 256) chars_.push_back(e.data);
            break;
        case Event::Type::Terminate:
            closeRequested_ = true;
            break;
        default:
            break;
        }
    }
}

int Input::KeyHit(int code) {
    // Reports at most 1 however many presses were counted, then clears the count.
    if (code < 0 || code > 255 || hits_[code] == 0) return 0;
    hits_[code] = 0;
    return 1;
}

int Input::KeyDown(int code) {
    return (code < 0 || code > 255) ? 0 : downs_[code];
}

int Input::GetChar() {
    if (chars_.empty()) return 0;
    int c = chars_.front();
    chars_.pop_front();
    return c;
}

void Input::Flush() {
    hits_.fill(0);
    downs_.fill(0);
    chars_.clear();
    mouseHits_.fill(0);
}

int Input::MouseHits() {
    int h = mouseHits_[0] + mouseHits_[1] + mouseHits_[2];
    mouseHits_.fill(0);
    return h;
}

int Input::MouseHits(int button) {
    if (button < 1 || button > 3) return 0;
    int h = mouseHits_[button - 1];
    mouseHits_[button - 1] = 0;
    return h;
}

int Input::MouseDown(int button) const {
    return (button < 1 || button > 3) ? 0 : mouseDowns_[button - 1];
}

} // namespace platform
