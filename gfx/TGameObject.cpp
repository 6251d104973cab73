/*
 * Builds sprites that belong to a TGameObjectList and remove themselves from it once Move finds
 * them out of bounds.
 */
#include "gfx/TGameObject.h"

#include "gfx/TGameObjectList.h"

std::shared_ptr<TGameObject> TGameObject::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto o = std::make_shared<TGameObject>();
    o->SetImage(image);
    o->x = x;
    o->y = y;
    return o;
}

void TGameObject::Move() {
    TSprite::Move();
    if (OutOfBounds()) Kill();
}

void TGameObject::Kill() {
    if (GameObjects) {
        auto* list = GameObjects;
        // The back-pointer is cleared before Remove, so a second Kill finds no list and does
        // nothing.
        GameObjects = nullptr;
        list->Remove(this);
    }
}
