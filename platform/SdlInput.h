#pragma once

#include "platform/Input.h"

namespace platform {

class SdlDisplay;

// Input from SDL's event queue, translated into the framework's events.
class SdlInput : public Input {
public:
    explicit SdlInput(const SdlDisplay& display);

    // The framework's key code for an SDL key symbol; -1 for keys the framework does not know.
    static int KeyCodeFromSdl(int sdlKeycode);
    // Queues a mouse event as the window system sends it, at a point of the window (window coordinates,
    // before the letterbox): button 0 moves the pointer, 1 to 3 press (down) or release it.
    static void PushWindowMouse(int wx, int wy, int button, bool down);

protected:
    bool PollSystem(Event& e) override;

private:
    const SdlDisplay& display_;
    std::deque<Event> pending_;
};

} // namespace platform
