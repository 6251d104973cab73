/*
 * Turns a key name from a script into a virtual-key code, or -1. The name is lower-cased, then
 * tried in order as a single letter or digit, as "f" followed by digits, and last against a fixed
 * table of named keys.
 */
#include "platform/KeyCodes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

int KeyCodeFromName(const std::string& name) {
    std::string n = name;
    // Lower-casing first lets "Escape", "ESC" and "esc" all match the same table entry.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (n.size() == 1) {
        char c = n[0];
        // This relies on A..Z and Num0..Num9 being runs of consecutive codes: "g" gives A + 6 =
        // 71. A lone "f" is taken here as the letter, before the function-key test.
        if (c >= 'a' && c <= 'z') return vk::A + (c - 'a');
        if (c >= '0' && c <= '9') return vk::Num0 + (c - '0');
    }
    // "f5" gives F1 + 4 = 116. "f0" or "f13" returns -1 at once, without reaching the table.
    if (n.size() >= 2 && n[0] == 'f' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
        int f = std::stoi(n.substr(1));
        if (f >= 1 && f <= 12) return vk::F1 + f - 1;
        return -1;
    }
    // Some entries share a code: "esc" and "escape", "return" and "enter", "plus" and "equals".
    // The table is searched linearly and the first exact match wins.
    static const std::pair<const char*, int> names[] = {
        {"escape", vk::Escape},     {"esc", vk::Escape},
        {"enter", vk::Enter},       {"return", vk::Enter},
        {"space", vk::Space},       {"backspace", vk::Backspace},
        {"tab", vk::Tab},           {"left", vk::Left},
        {"right", vk::Right},       {"up", vk::Up},
        {"down", vk::Down},         {"minus", vk::Minus},
        {"equals", vk::Equals},     {"plus", vk::Equals},
        {"lalt", vk::LAlt},         {"ralt", vk::RAlt},
        {"lctrl", vk::LCtrl},       {"rctrl", vk::RCtrl},
        {"lshift", vk::LShift},     {"rshift", vk::RShift},
        {"delete", vk::Delete},     {"home", vk::Home},
        {"end", vk::End},           {"pageup", vk::PageUp},
        {"pagedown", vk::PageDown}, {"insert", vk::Insert},
        {"pause", vk::Pause},
    };
    for (auto& [k, v] : names)
        if (n == k) return v;
    return -1;
}

} // namespace platform
