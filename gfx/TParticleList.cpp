/*
 * Keeps the live particles of one layer and applies per-tick work to each of them. Each particle's
 * back-pointer Particles is kept in step with its membership: Add sets it, and Remove, Clear and
 * the destructor reset it when it still names this list. Manage moves each particle, then runs its
 * animation unless the move took it out of the list or it is still delayed. The four shared lists
 * are globals made and dropped by the two functions at the end.
 */
#include "gfx/TParticleList.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/CollisionLayer.h"

#include <cmath>

std::shared_ptr<TParticleList> SparkParticles;
std::shared_ptr<TParticleList> PrizeParticles;
std::shared_ptr<TParticleList> RewardParticles;
std::shared_ptr<TParticleList> InvalidParticles;

// Particles are held by shared pointers and may live on after the list, so their back-pointers are
// cleared and no longer name a destroyed list.
TParticleList::~TParticleList() {
    for (const auto& p : Items())
        if (p->Particles == this) p->Particles = nullptr;
}

std::shared_ptr<TParticle> TParticleList::AddNew(float x, float y, const std::shared_ptr<TGameImage>& image,
                                                 float dx, float dy, float ygravity, float fadeMs,
                                                 int lightBlend, int rotate, float rotationSpeed, float scale,
                                                 float scaleSpeed, float lifeMs, int addFirst) {
    // The position is truncated toward zero, so 3.7 becomes 3 and -3.7 becomes -3.
    auto p = TParticle::CreateSpecial(image, std::trunc(x), std::trunc(y), dx, dy, ygravity, fadeMs,
                                      lightBlend, rotate, rotationSpeed, scale, scaleSpeed, lifeMs);
    Add(p, addFirst);
    return p;
}

void TParticleList::Add(const std::shared_ptr<TParticle>& p, int addFirst) {
    if (!p) return;
    // Leaving the old list first keeps the particle's link to a single list. Adding it to the list
    // it already belongs to does nothing, so it gains no second entry.
    if (p->Particles && p->Particles != this) p->Particles->Remove(p.get());
    if (p->Particles == this) return;
    p->Particles = this;
    if (addFirst)
        AddFirst(p);
    else
        AddLast(p);
}

void TParticleList::Manage() {
    ForEach([](const std::shared_ptr<TParticle>& p) {
        p->Move();
        // A particle that died in Move has already left the list and cleared Particles, so it is
        // neither animated nor killed again.
        if (p->Particles == nullptr || p->DelayCounter > 0) return;
        // When ManageAnim reports true and KillAfterAnim is set, the particle dies.
        if (p->ManageAnim() && p->KillAfterAnim) p->Kill();
    });
}

void TParticleList::Draw() {
    ForEach([](const std::shared_ptr<TParticle>& p) { p->Draw(); });
}

void TParticleList::Move() {
    ForEach([](const std::shared_ptr<TParticle>& p) { p->Move(); });
}

void TParticleList::Animate() {
    ForEach([](const std::shared_ptr<TParticle>& p) {
        if (p->DelayCounter <= 0) p->ManageAnim();
    });
}

void TParticleList::FadeAll(float ms) {
    ForEach([ms](const std::shared_ptr<TParticle>& p) {
        // The fade length and counter restart together, converted from milliseconds to logic
        // ticks, and alpha is switched on so the fade shows.
        p->FadeLength = p->FadeCounter = Game->CalcAnimLengthFromFloat(ms);
        p->UseAlpha = 1;
    });
}

void TParticleList::SetUseAlpha(int flag) {
    ForEach([flag](const std::shared_ptr<TParticle>& p) { p->UseAlpha = flag; });
}

void TParticleList::SetBaseScale(float sx, float sy) {
    ForEach([sx, sy](const std::shared_ptr<TParticle>& p) {
        p->BaseScaleX = sx;
        p->BaseScaleY = sy;
    });
}

void TParticleList::AddOffsets(float dx, float dy) {
    ForEach([dx, dy](const std::shared_ptr<TParticle>& p) {
        p->x += dx;
        p->y += dy;
    });
}

void TParticleList::EnableUpdateOriginalCoords() {
    ForEach([](const std::shared_ptr<TParticle>& p) {
        // Original coordinates are stored only the first time, so calling this again keeps the
        // reference point that ProcessScale scales from.
        if (p->UpdateOriginalCoords) return;
        p->StoreOriginalCoords();
        p->UpdateOriginalCoords = 1;
    });
}

void TParticleList::ScaleCoords() {
    ForEach([](const std::shared_ptr<TParticle>& p) { p->ScaleOriginalCoords(); });
}

void TParticleList::ProcessScale(float sx, float sy, float offsetX, float offsetY) {
    ForEach([=](const std::shared_ptr<TParticle>& p) {
        p->BaseScaleX = sx;
        p->BaseScaleY = sy;
        // Positions are rebuilt from the stored originals rather than the current ones, so
        // repeated calls do not compound; ox 100, scale 1.5 and offset 20 give x 170.
        p->x = sx * p->ox + offsetX;
        p->y = sy * p->oy + offsetY;
    });
}

void TParticleList::Collide() {
    auto& layer = platform::CollisionLayer::Layer(1);
    ForEach([&layer](const std::shared_ptr<TParticle>& p) { p->AddToCollisionLayer(layer, p); });
}

void TParticleList::Kill() {
    ForEach([](const std::shared_ptr<TParticle>& p) { p->Kill(); });
}

bool TParticleList::Remove(const TParticle* p) {
    if (!p) return false;
    auto* mine = const_cast<TParticle*>(p);
    // The back-pointer is cleared only if it names this list, so a particle already taken by
    // another list keeps that link.
    if (mine->Particles == this) mine->Particles = nullptr;
    return TList<TParticle>::Remove(p);
}

void TParticleList::Clear() {
    for (const auto& p : Items())
        if (p->Particles == this) p->Particles = nullptr;
    TList<TParticle>::Clear();
}

void CreateSharedParticleLists() {
    SparkParticles = std::make_shared<TParticleList>();
    PrizeParticles = std::make_shared<TParticleList>();
    RewardParticles = std::make_shared<TParticleList>();
    InvalidParticles = std::make_shared<TParticleList>();
}

void ReleaseSharedParticleLists() {
    SparkParticles.reset();
    PrizeParticles.reset();
    RewardParticles.reset();
    InvalidParticles.reset();
}
