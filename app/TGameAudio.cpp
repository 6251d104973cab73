// The audio switches of the application object that the frame itself relies on (pause, focus loss, fades).
// The channels they act on are created by the sound system; while none exists only the switches change.
#include "app/TGame.h"

#include "app/Globals.h"

int TGame::MusicOff() {
    if (MusicRestart == 1) return 0;
    Music = 0;
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    if (Music == 1) return 0;
    Music = 1;
    return 1;
}

void TGame::MusicFadeInManage() {
    if (MusicFadeInCounter > 0) {
        MusicFadeInCounter -= LogicDelta;
        if (MusicFadeInCounter < 0) MusicFadeInCounter = 0;
    }
}

void TGame::SpeechStop() {}

int TGame::SpeechOff() {
    Speech = 0;
    return 1;
}

int TGame::SpeechOn() {
    if (Speech == 1) return 0;
    Speech = 1;
    return 1;
}

void TGame::EscapeSoundPlay() {}

void TGame::FadeChannelVolumes(TGameFade&) {}

void TGame::StopFadeChannel2(TGameFade&) {}

void TGame::SaveCurrentProfile() {}
