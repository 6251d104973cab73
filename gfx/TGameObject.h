#pragma once

#include "gfx/TSprite.h"

class TGameObjectList;

// A sprite that lives in a list and removes itself when it leaves the screen.
class TGameObject : public TSprite {
public:
    // The list that holds it (not owned).
    TGameObjectList* GameObjects = nullptr;

    static std::shared_ptr<TGameObject> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    void Move() override;
    virtual void Kill();
};
