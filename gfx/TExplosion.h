#pragma once

#include "gfx/TSprite.h"

class TExplosionList;

// A sprite that plays its frames once as its counter falls and then removes itself from its list.
class TExplosion : public TSprite {
public:
    TExplosionList* Explosions = nullptr;

    static std::shared_ptr<TExplosion> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    virtual void StartAnim(int ms, int frames);
    void Move() override;
    virtual void Manage();
    virtual void Kill();
};
