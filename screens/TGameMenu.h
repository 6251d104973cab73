#pragma once

#include "cards/TOverlayGame.h"

#include <memory>

// The in-game menu: the overlay that Escape opens over the card game, with "resume", "options" and "quit".
// The card game runs its Logic first every tick and its Draw last every frame; while it is Active the
// round is frozen underneath (its own play waits, it keeps drawing).
//
// Escape opens it and, while it is open, closes it; while it fades out Escape does nothing. "options"
// leaves for the options screen with the round kept alive (neither killed nor started afresh), so that
// "ok" there comes back to the same round with the menu still open; "quit" leaves for the title.
class TGameMenu : public TOverlayGame {
public:
    // Where the buttons lead; set when the game's objects are wired.
    std::shared_ptr<TScreen> Options, Title;

    void Load() override;
    void Kill() override;
    // 1 when the tick was the menu's own (Escape handled or the menu open), 0 while it fades out.
    int Logic() override;
    void Draw() override;
    void Show(int playSound) override;
    virtual void Hide();

    // Fading out (a click or a key no longer reaches it).
    bool Fading() const;
};

extern std::shared_ptr<TGameMenu> GameMenu;
