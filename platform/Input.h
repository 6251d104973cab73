#pragma once

#include "platform/Event.h"

#include <array>
#include <deque>
#include <string>

namespace platform {

// The window system's input. In event mode the framework takes events one at a time and keeps its own
// key state; in polled mode (loops that run outside the main loop) this class keeps the state itself.
// Synthetic events injected by the script harness are delivered before the window system's own.
class Input {
public:
    virtual ~Input() = default;

    bool Poll(Event& e);
    void Inject(const Event& e) { injected_.push_back(e); }
    bool HasInjected() const { return !injected_.empty(); }
    // Discards every pending event but a close request, which stays pending.
    void Drain();

    // Polled mode.
    void SetPolled(bool on);
    bool Polled() const { return polled_; }
    // Pumps pending events into the polled state (polled mode only).
    void Update();
    int KeyHit(int code);
    int KeyDown(int code);
    int GetChar();
    void Flush();
    // Clicks of any button since the last read; reading clears them.
    int MouseHits();
    // Buttons 1 left, 2 right, 3 middle: clicks of that button since the last read of it (reading clears
    // them), and whether it is held down now.
    int MouseHits(int button);
    int MouseDown(int button) const;
    bool CloseRequested() const { return closeRequested_; }

    // Last pointer position seen in any event, in logical coordinates.
    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }
    // The game has put the pointer there itself.
    void PlaceCursor(int x, int y) {
        cursorX_ = x;
        cursorY_ = y;
    }
    // Keyboard focus of the game window as last reported.
    bool Focused() const { return focused_; }

protected:
    // The window system's next event; false when none is pending.
    virtual bool PollSystem(Event&) { return false; }

private:
    void Track(const Event& e);

    std::deque<Event> injected_;
    bool polled_ = false;
    std::array<int, 256> hits_{};
    std::array<int, 256> downs_{};
    std::deque<int> chars_;
    std::array<int, 3> mouseHits_{};
    std::array<int, 3> mouseDowns_{};
    bool closeRequested_ = false;
    bool closedBeforePolling_ = false;
    int cursorX_ = 0;
    int cursorY_ = 0;
    bool focused_ = true;
};

} // namespace platform
