#pragma once

namespace platform {

// A window-system event as the framework sees it. Positions are logical screen coordinates,
// key codes are the framework's virtual-key codes 0..255.
struct Event {
    enum class Type {
        MouseMove,
        MouseDown, // data: button 1 left, 2 right, 3 middle
        MouseUp,
        MouseWheel, // data: wheel steps, positive away from the user
        KeyDown,    // data: key code
        KeyUp,
        KeyChar,   // data: Unicode code point
        Terminate, // close request
        Suspend,   // the window went to the background
        Resume,
    };
    Type type = Type::MouseMove;
    int data = 0;
    int x = 0;
    int y = 0;
};

} // namespace platform
