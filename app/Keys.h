#pragma once

#include <array>

// The framework's keyboard state, filled by the event pump once per logic tick.
extern std::array<int, 256> KeyHits;
extern std::array<int, 256> KeyDowns;
extern std::array<int, 256> CharQueue;
extern int CharGet;
extern int CharPut;
// 1: the key functions ask the platform's polled input instead of the arrays.
extern int UsePlatformInput;

// Framework key codes.
extern int PauseKey, VolumeDownKey, VolumeUpKey, QuitKey, FullScreenKey, BossKey, MusicKey, SoundKey, FastKey,
    SlowMotionKey, ScreenshotKey, FlipSyncKey, NoTimingKey, VSyncKey, DriverKey, SoundDriverKey, DebugKey;

int KeyHit(int code);
int KeyDown(int code);
int GetChar();
void FlushKeys();
void FlushMouse();
void FlushKeysAndMouse();
int AnyKeyHitOnce();
int FirstKeyHitOnce();
int AnyKeyHit();
int MouseHits();

// Alt+Enter, the framework's full-screen chord: 1 (and consumed) when Enter went down with Alt held since the
// last read. Such an Enter is never an Enter hit nor a typed Enter: whichever of the two keys the window
// system reports first within one pump of events, and however long Alt has been held (its state here
// outlives FlushKeys, which only forgets hits; the window going to the background releases it).
int AltEnterHit();

// Event pump side of the key state.
// Called before each pump of the window system's events: the events up to the next call arrived together.
void KeyPumpBegin();
void KeyPressed(int code);
void KeyReleased(int code);
void CharTyped(int character);
// Alt is let go (the window lost the keyboard: its release goes elsewhere).
void AltLetGo();
// Puts one press of a key back as unread.
void KeyUnread(int code);

// Loops that run outside the main loop read input through the platform's polled input.
void UsePolledInput();
// Back to the framework's own event handling; pending window events are drained.
void UseEventInput();
