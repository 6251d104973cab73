#pragma once

#include "app/TList.h"
#include "minigames/TTargetListBase.h"

#include <memory>

class TGameImage;

// The targets of a mini-game in insertion order. A target may leave the list (shot, fallen out) while the
// list is being walked.
template <typename T> class TTargetList : public TList<T>, public TTargetListBase {
public:
    using Ref = std::shared_ptr<T>;

    ~TTargetList() override {
        for (const auto& t : this->Items())
            if (t->Targets == this) t->Targets = nullptr;
    }

    // A new target made by T::Create (image, x, y), appended to the list.
    Ref AddNew(float x, float y, const std::shared_ptr<TGameImage>& image) {
        Ref t = T::Create(image, x, y);
        t->Targets = this;
        this->AddLast(t);
        return t;
    }
    // Every target at the given alpha.
    void Draw(float alpha) {
        this->ForEach([alpha](const Ref& t) {
            t->Alpha = alpha;
            t->Draw();
        });
    }
    // Every target's image clipped to the rectangle.
    void DrawClip(float x, float y, float w, float h) {
        this->ForEach([=](const Ref& t) { t->DrawClipped(x, y, w, h); });
    }
    void Manage() {
        this->ForEach([](const Ref& t) { t->Manage(); });
    }
    void Move() {
        this->ForEach([](const Ref& t) { t->Move(); });
    }
    // Takes every target out.
    void Kill() {
        this->ForEach([](const Ref& t) { t->Kill(); });
    }
    // Every target under the point is hit; returns the dollars they were worth.
    int ShootAt(float px, float py) {
        return ShootAt(px, py, [](T& t) { t.Hit(); });
    }
    // The same with what a hit does to a target given by the game (a tin can is lifted, not shot down).
    template <typename OnHit> int ShootAt(float px, float py, OnHit onHit) {
        int won = 0;
        this->ForEach([&](const Ref& t) {
            if (!t->Contains(px, py)) return;
            won += t->ScoreValue;
            onHit(*t);
        });
        return won;
    }

    bool RemoveTarget(const TTarget* target) override { return this->Remove(static_cast<const T*>(target)); }
};
