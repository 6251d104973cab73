#pragma once

#include "app/TList.h"
#include "gfx/TGameObject.h"

// The objects of one kind; each may remove itself during a pass.
class TGameObjectList : public TList<TGameObject> {
public:
    ~TGameObjectList() override;
    std::shared_ptr<TGameObject> AddNew(float x, float y, const std::shared_ptr<TGameImage>& image);
    void Draw();
    void Move();
    void Kill();
    // Registers every member's image at its whole-pixel position in image-collision layer 1.
    void Collide();
};
