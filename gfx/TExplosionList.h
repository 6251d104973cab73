#pragma once

#include "app/TList.h"
#include "gfx/TExplosion.h"

// The running explosions; each removes itself when its animation has played.
class TExplosionList : public TList<TExplosion> {
public:
    ~TExplosionList() override;
    std::shared_ptr<TExplosion> AddNew(float x, float y, const std::shared_ptr<TGameImage>& image);
    void Draw();
    void Manage();
};
