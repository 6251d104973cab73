/*
 * Keeps a list of game objects that it creates wired back to itself, and runs draw, move, kill and
 * collision passes over them through ForEach.
 */
#include "gfx/TGameObjectList.h"

#include "platform/CollisionLayer.h"

#include <cmath>

TGameObjectList::~TGameObjectList() {
    // Clearing each back-pointer keeps a later Kill of a surviving object from calling Remove on
    // this destroyed list.
    for (const auto& o : Items())
        o->GameObjects = nullptr;
}

std::shared_ptr<TGameObject> TGameObjectList::AddNew(float x, float y,
                                                     const std::shared_ptr<TGameImage>& image) {
    // Coordinates are cut to whole pixels toward zero, so -2.7 becomes -2 and 3.9 becomes 3.
    auto o = TGameObject::Create(image, std::trunc(x), std::trunc(y));
    o->GameObjects = this;
    AddLast(o);
    return o;
}

void TGameObjectList::Draw() {
    ForEach([](const std::shared_ptr<TGameObject>& o) { o->Draw(); });
}

void TGameObjectList::Move() {
    ForEach([](const std::shared_ptr<TGameObject>& o) { o->Move(); });
}

void TGameObjectList::Kill() {
    ForEach([](const std::shared_ptr<TGameObject>& o) { o->Kill(); });
}

void TGameObjectList::Collide() {
    auto& layer = platform::CollisionLayer::Layer(1);
    ForEach([&layer](const std::shared_ptr<TGameObject>& o) { o->AddToCollisionLayer(layer, o); });
}
