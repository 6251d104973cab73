/*
 * Turns SDL's event queue into the framework's Event values, and lets callers inject window mouse
 * input into that same queue. PollSystem reads SDL only while its own pending_ queue is empty.
 * Each SDL event becomes zero, one or several framework events: a key press can add a character,
 * and a text event adds one character per code point. PollSystem then hands these out one per
 * call, in arrival order. Mouse positions pass through the display's WindowToLogical, so consumers
 * see logical coordinates, and key symbols pass through KeyCodeFromSdl. PushWindowMouse places
 * window-space events on the SDL queue, so they come back through PollSystem like real input.
 */
#include "platform/SdlInput.h"

#include "platform/KeyCodes.h"
#include "platform/SdlDisplay.h"
#include "platform/Utf8.h"

#include <SDL.h>

namespace platform {

SdlInput::SdlInput(const SdlDisplay& display) : display_(display) {
    // Text input is turned on only when the video subsystem is up; without it no SDL_TEXTINPUT
    // events arrive, and KeyChar events then come only from the editing keys in PollSystem.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

// Letters, digits, F1 to F12 and keypad 1 to 9 map by offset from the first key of each run, so
// both numberings must be consecutive within a run: SDLK_c gives vk::A + 2 and SDLK_KP_5 gives
// vk::Pad0 + 5. Keypad 0 lies outside the KP_1..KP_9 range tested here, so the switch handles it.
int SdlInput::KeyCodeFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return vk::A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return vk::Num0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return vk::F1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return vk::Pad0 + 1 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_BACKSPACE:
        return vk::Backspace;
    case SDLK_TAB:
        return vk::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return vk::Enter;
    case SDLK_PAUSE:
        return vk::Pause;
    case SDLK_CAPSLOCK:
        return vk::CapsLock;
    case SDLK_ESCAPE:
        return vk::Escape;
    case SDLK_SPACE:
        return vk::Space;
    case SDLK_PAGEUP:
        return vk::PageUp;
    case SDLK_PAGEDOWN:
        return vk::PageDown;
    case SDLK_END:
        return vk::End;
    case SDLK_HOME:
        return vk::Home;
    case SDLK_LEFT:
        return vk::Left;
    case SDLK_UP:
        return vk::Up;
    case SDLK_RIGHT:
        return vk::Right;
    case SDLK_DOWN:
        return vk::Down;
    case SDLK_PRINTSCREEN:
        return vk::PrintScreen;
    case SDLK_INSERT:
        return vk::Insert;
    case SDLK_DELETE:
        return vk::Delete;
    case SDLK_KP_0:
        return vk::Pad0;
    case SDLK_KP_MULTIPLY:
        return vk::PadMultiply;
    case SDLK_KP_PLUS:
        return vk::PadAdd;
    case SDLK_KP_MINUS:
        return vk::PadSubtract;
    case SDLK_KP_PERIOD:
        return vk::PadDecimal;
    case SDLK_KP_DIVIDE:
        return vk::PadDivide;
    case SDLK_LSHIFT:
        return vk::LShift;
    case SDLK_RSHIFT:
        return vk::RShift;
    case SDLK_LCTRL:
        return vk::LCtrl;
    case SDLK_RCTRL:
        return vk::RCtrl;
    case SDLK_LALT:
        return vk::LAlt;
    case SDLK_RALT:
        return vk::RAlt;
    case SDLK_SEMICOLON:
        return vk::Semicolon;
    // SDLK_PLUS and SDLK_EQUALS both yield vk::Equals, so callers cannot tell them apart.
    case SDLK_EQUALS:
    case SDLK_PLUS:
        return vk::Equals;
    case SDLK_COMMA:
        return vk::Comma;
    case SDLK_MINUS:
        return vk::Minus;
    case SDLK_PERIOD:
        return vk::Period;
    case SDLK_SLASH:
        return vk::Slash;
    case SDLK_BACKQUOTE:
        return vk::Backquote;
    case SDLK_LEFTBRACKET:
        return vk::LBracket;
    case SDLK_BACKSLASH:
        return vk::Backslash;
    case SDLK_RIGHTBRACKET:
        return vk::RBracket;
    case SDLK_QUOTE:
        return vk::Quote;
    // PollSystem drops key events whose symbol gives -1.
    default:
        return -1;
    }
}

// Button codes mirror those PollSystem produces (1 left, 2 right, 3 middle), so a pushed event
// comes back with the same number; any other nonzero code is sent as the left button. Coordinates
// stay in window space and are converted on the way out like real input.
void SdlInput::PushWindowMouse(int wx, int wy, int button, bool down) {
    SDL_Event e{};
    if (button == 0) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = wx;
        e.motion.y = wy;
    } else {
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = static_cast<Uint8>(button == 2   ? SDL_BUTTON_RIGHT
                                             : button == 3 ? SDL_BUTTON_MIDDLE
                                                           : SDL_BUTTON_LEFT);
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
    }
    SDL_PushEvent(&e);
}

// Returns false only when pending_ is empty and SDL yields nothing more, or video is not
// initialised; out is left untouched then.
bool SdlInput::PollSystem(Event& out) {
    SDL_Event e;
    // The loop stops as soon as pending_ holds something, so queued events are delivered before
    // more SDL events are read; SDL events that map to nothing, such as unknown keys or other
    // window events, are consumed and the loop goes on.
    while (pending_.empty() && SDL_WasInit(SDL_INIT_VIDEO) && SDL_PollEvent(&e)) {
        Event ev;
        switch (e.type) {
        case SDL_QUIT:
            ev.type = Event::Type::Terminate;
            pending_.push_back(ev);
            break;
        case SDL_WINDOWEVENT:
            // SDL_WINDOWEVENT_RESTORED is not handled, so after minimising, Resume follows only a
            // focus gain.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                ev.type = Event::Type::Suspend;
                pending_.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                ev.type = Event::Type::Resume;
                pending_.push_back(ev);
            }
            break;
        case SDL_MOUSEMOTION:
            ev.type = Event::Type::MouseMove;
            display_.WindowToLogical(e.motion.x, e.motion.y, ev.x, ev.y);
            pending_.push_back(ev);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = e.button.button == SDL_BUTTON_LEFT     ? 1
                    : e.button.button == SDL_BUTTON_RIGHT  ? 2
                    : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                           : 0;
            // Buttons other than left, right and middle are dropped.
            if (b == 0) break;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp;
            ev.data = b;
            display_.WindowToLogical(e.button.x, e.button.y, ev.x, ev.y);
            pending_.push_back(ev);
            break;
        }
        case SDL_MOUSEWHEEL:
            ev.type = Event::Type::MouseWheel;
            // With flipped scrolling SDL reports y inverted, so it is negated to keep one sign for
            // one physical direction whatever the system setting; wheel events carry no position.
            ev.data = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            pending_.push_back(ev);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = KeyCodeFromSdl(e.key.keysym.sym);
            if (code < 0) break;
            ev.type = e.type == SDL_KEYDOWN ? Event::Type::KeyDown : Event::Type::KeyUp;
            ev.data = code;
            pending_.push_back(ev);
            // Editing keys also arrive as characters, as text fields expect.
            if (e.type == SDL_KEYDOWN &&
                (code == vk::Backspace || code == vk::Enter || code == vk::Tab || code == vk::Escape)) {
                // These KeyChar events carry the vk code as data (for example vk::Enter), not a
                // character code, and come right after their KeyDown.
                Event ch;
                ch.type = Event::Type::KeyChar;
                ch.data = code;
                pending_.push_back(ch);
            }
            break;
        }
        case SDL_TEXTINPUT: {
            // Each decoded code point becomes its own KeyChar in order; a malformed byte arrives
            // as its own value, as DecodeUtf8 passes it through.
            for (char32_t cp : DecodeUtf8(e.text.text)) {
                Event ch;
                ch.type = Event::Type::KeyChar;
                ch.data = static_cast<int>(cp);
                pending_.push_back(ch);
            }
            break;
        }
        default:
            break;
        }
    }
    if (pending_.empty()) return false;
    out = pending_.front();
    pending_.pop_front();
    return true;
}

} // namespace platform
