#pragma once

#include "gfx/TSprite.h"

#include <memory>
#include <string>

class TGameImage;
class TGameSound;
class TTargetListBase;

// Something to shoot in a mini-game: a sprite in a target list, worth ScoreValue dollars (set by each kind
// of target). When it is shot it dies with a sound, a burst of sparks, a ring and its amount floating up,
// and leaves its list.
class TTarget : public TSprite {
public:
    // The list that holds the target (not owned; cleared when the target leaves it).
    TTargetListBase* Targets = nullptr;
    int ScoreValue = 0;
    std::shared_ptr<TGameSound> SoundExplode;

    // Moves once per tick.
    virtual void Manage();
    // Whether a shot at (px, py) hits it: its whole image rectangle, edges included.
    virtual bool Contains(float px, float py) const;
    // What a shot that hits it does: it dies.
    virtual void Hit() { Die(); }
    virtual void Die();
    virtual void PlayDieSound();
    // Draws the target's image clipped to the rectangle.
    virtual void DrawClipped(float clipX, float clipY, float clipW, float clipH);
    // Leaves the list.
    virtual void Kill();

protected:
    // A new target of type T with that image at (x, y), for the types' Create.
    template <typename T>
    static std::shared_ptr<T> Place(const std::shared_ptr<TGameImage>& image, float x, float y) {
        auto t = std::make_shared<T>();
        t->SetImage(image);
        t->x = x;
        t->y = y;
        return t;
    }
    // The sparks, the ring and the prize of a shot target at (px, py).
    void Burst(float px, float py);
    // The prize picture floating up from (px, py).
    void Prize(float px, float py);
};
