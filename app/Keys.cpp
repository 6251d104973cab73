#include "app/Keys.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Platform.h"
#include "ui/TMousePointer.h"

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
bool ValidCode(int code) {
    return code >= 0 && code < 256;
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
    KeyDowns[code] = 1;
    KeyHits[code]++;
}

void KeyReleased(int code) {
    if (ValidCode(code)) KeyDowns[code] = 0;
}

void CharTyped(int character) {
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
