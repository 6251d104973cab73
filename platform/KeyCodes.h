#pragma once

#include <string>

namespace platform {

// Virtual-key codes used by the framework's key state.
namespace vk {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Pause = 19, CapsLock = 20, Escape = 27,
              Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, PrintScreen = 44, Insert = 45, Delete = 46, Num0 = 48, A = 65, Pad0 = 96,
              PadMultiply = 106, PadAdd = 107, PadSubtract = 109, PadDecimal = 110, PadDivide = 111, F1 = 112,
              F12 = 123, LShift = 160, RShift = 161, LCtrl = 162, RCtrl = 163, LAlt = 164, RAlt = 165,
              Semicolon = 186, Equals = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
              Backquote = 192, LBracket = 219, Backslash = 220, RBracket = 221, Quote = 222;
}

// Key code for a key name as written in scripts ("Escape", "F5", "A", "7", "LCtrl"...); -1 when unknown.
int KeyCodeFromName(const std::string& name);

} // namespace platform
