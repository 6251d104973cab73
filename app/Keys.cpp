#include "app/Keys.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Platform.h"
#include "ui/TMousePointer.h"

#include <algorithm>

std::array<int, 256> KeyHits{};
std::array<int, 256> KeyDowns{};
std::array<int, 256> CharQueue{};
int CharGet = 0;
int CharPut = 0;
int UsePlatformInput = 0;

int PauseKey = 80, VolumeDownKey = 189, VolumeUpKey = 187, QuitKey = 88, FullScreenKey = 70, BossKey = 66,
    MusicKey = 77, SoundKey = 83, FastKey = 84, SlowMotionKey = 76, ScreenshotKey = 123, FlipSyncKey = 73,
    NoTimingKey = 78, VSyncKey = 86, DriverKey = 71, SoundDriverKey = 72, DebugKey = 68;

namespace {
constexpr int kEnter = 13, kLAlt = 164, kRAlt = 165;

// Alt keys held (a bit each), as the window system last reported them; not forgotten by FlushKeys.
int altHeld = 0;
// Alt+Enter chords not yet read.
int altEnterHits = 0;
// Within the current pump: Enter presses taken as plain Enter (a later Alt in the same pump makes them
// chords), the place in the character queue where the pump began, and typed Enters still to be dropped
// (an Enter that was a chord also arrives as a typed character).
int pumpEnterPresses = 0;
int pumpCharStart = 0;
int enterCharsToDrop = 0;

bool ValidCode(int code) {
    return code >= 0 && code < 256;
}

bool IsAlt(int code) {
    return code == kLAlt || code == kRAlt;
}

// The plain Enter presses of this pump become chords: their hits and their typed characters go.
void MakeChordsOfThisPump() {
    altEnterHits += pumpEnterPresses;
    KeyHits[kEnter] = std::max(0, KeyHits[kEnter] - pumpEnterPresses);
    pumpEnterPresses = 0;
    int keep = pumpCharStart;
    for (int i = pumpCharStart; i < CharPut; i++) {
        const int c = CharQueue[i % 256];
        if (c != kEnter || i < CharGet) CharQueue[keep++ % 256] = c;
    }
    CharPut = keep;
}
platform::Input& PlatformInput() {
    auto& in = platform::Services().input();
    in.Update();
    return in;
}
} // namespace

int KeyHit(int code) {
    if (UsePlatformInput) return PlatformInput().KeyHit(code);
    if (!ValidCode(code) || KeyHits[code] == 0) return 0;
    KeyHits[code] = 0;
    return 1;
}

int KeyDown(int code) {
    if (UsePlatformInput) return PlatformInput().KeyDown(code);
    return ValidCode(code) ? KeyDowns[code] : 0;
}

int GetChar() {
    if (UsePlatformInput) return PlatformInput().GetChar();
    if (CharGet == CharPut) return 0;
    int c = CharQueue[CharGet % 256];
    CharGet++;
    return c;
}

void FlushKeys() {
    if (UsePlatformInput) {
        platform::Services().input().Flush();
        return;
    }
    KeyHits.fill(0);
    KeyDowns.fill(0);
    CharGet = CharPut = 0;
    altEnterHits = 0;
    pumpEnterPresses = 0;
    pumpCharStart = 0;
}

int AltEnterHit() {
    if (altEnterHits == 0) return 0;
    altEnterHits = 0;
    return 1;
}

void KeyPumpBegin() {
    pumpEnterPresses = 0;
    pumpCharStart = CharPut;
    enterCharsToDrop = 0;
}

void FlushMouse() {
    if (UsePlatformInput) {
        platform::Services().input().Flush();
        return;
    }
    if (Game && Game->Mouse) Game->Mouse->ClearButtons();
}

void FlushKeysAndMouse() {
    FlushKeys();
    FlushMouse();
}

int AnyKeyHitOnce() {
    return FirstKeyHitOnce() >= 0 ? 1 : 0;
}

int FirstKeyHitOnce() {
    for (int i = 0; i < 256; i++)
        if (KeyHits[i] == 1) return i;
    return -1;
}

int AnyKeyHit() {
    for (int i = 0; i < 256; i++)
        if (KeyHit(i)) return 1;
    return 0;
}

int MouseHits() {
    if (!platform::HasServices()) return 0;
    return UsePlatformInput ? PlatformInput().MouseHits() : platform::Services().input().MouseHits();
}

void KeyPressed(int code) {
    if (!ValidCode(code)) return;
    if (IsAlt(code)) {
        altHeld |= code == kLAlt ? 1 : 2;
        MakeChordsOfThisPump();
    } else if (code == kEnter && altHeld) {
        altEnterHits++;
        enterCharsToDrop++;
        return;
    } else if (code == kEnter) {
        pumpEnterPresses++;
    }
    KeyDowns[code] = 1;
    KeyHits[code]++;
}

void KeyReleased(int code) {
    if (IsAlt(code)) altHeld &= code == kLAlt ? ~1 : ~2;
    if (ValidCode(code)) KeyDowns[code] = 0;
}

void AltLetGo() {
    altHeld = 0;
}

void CharTyped(int character) {
    if (character == kEnter && enterCharsToDrop > 0) {
        enterCharsToDrop--;
        return;
    }
    if (CharPut - CharGet >= 256) return;
    CharQueue[CharPut % 256] = character;
    CharPut++;
}

void KeyUnread(int code) {
    if (ValidCode(code)) KeyHits[code]++;
}

void UsePolledInput() {
    UsePlatformInput = 1;
    platform::Services().input().SetPolled(true);
}

void UseEventInput() {
    UsePlatformInput = 0;
    platform::Services().input().SetPolled(false);
}
