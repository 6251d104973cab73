#pragma once

#include "gfx/TSprite.h"

#include <memory>

class TBulletList;

// A bullet on show under the table. The player fires it; it rises, fades and turns into a numbered card
// (the card game does that). Its value 1 to 8 is printed as value + 1 while it rests.
class TBullet : public TSprite {
public:
    std::weak_ptr<TBulletList> Bullets;
    float LightCounter = 0;
    int LightFadeLength = 50;
    int value = 0;

    static std::shared_ptr<TBullet> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    void Draw() override;
    virtual void Manage();
    // Removes the bullet from its list.
    virtual void Kill();
};
