/*
 * Helpers the harness probes share: strict parsing of command words, the point where a click
 * presses a button, and whether a round's table waits for a move. Both parsers are strict because
 * they require the conversion to stop exactly at the word's end, and they refuse an empty word.
 */
#include "harness/ProbeHelpers.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "ui/TButton.h"

#include <climits>
#include <cmath>
#include <cstdlib>

bool ParseWhole(const std::string& word, int& out) {
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

// lround rounds halves away from zero: with x 10 and w 25 the centre is 22.5, which becomes 23.
std::pair<int, int> ButtonCentre(const TButton& button) {
    return {static_cast<int>(std::lround(button.x + static_cast<float>(button.w) / 2.0f)),
            static_cast<int>(std::lround(button.y + static_cast<float>(button.h) / 2.0f))};
}

bool TableWaits(const TGameScreen& game) {
    return game.Player->canClick && game.IntroAnim && !game.IntroAnim->Active && !game.MiniGameActive() &&
           !Game->GameFade->Active;
}
