#pragma once

#include "app/TList.h"
#include "gfx/TParticle.h"

#include <memory>

// The live particles of one effect layer, in drawing order. A particle removes itself when it dies, also
// in the middle of the list's own pass.
class TParticleList : public TList<TParticle> {
public:
    ~TParticleList() override;

    std::shared_ptr<TParticle> AddNew(float x, float y, const std::shared_ptr<TGameImage>& image, float dx,
                                      float dy, float ygravity, float fadeMs, int lightBlend, int rotate,
                                      float rotationSpeed, float scale, float scaleSpeed, float lifeMs,
                                      int addFirst);
    // Takes a particle made elsewhere (it leaves any list it was in).
    void Add(const std::shared_ptr<TParticle>& p, int addFirst);
    void Manage();
    void Draw();
    void Move();
    void Animate();
    void FadeAll(float ms);
    void SetUseAlpha(int flag);
    void SetBaseScale(float sx, float sy);
    void AddOffsets(float dx, float dy);
    void EnableUpdateOriginalCoords();
    void ScaleCoords();
    void ProcessScale(float sx, float sy, float offsetX, float offsetY);
    // Registers every particle's image frame, as drawn, in image-collision layer 1.
    void Collide();
    // Removes every particle.
    void Kill();
    // Taking particles out of the list also tells them that they have left it.
    bool Remove(const TParticle* p);
    bool Remove(const std::shared_ptr<TParticle>& p) { return Remove(p.get()); }
    void Clear();
};

// The shared lists created at start-up.
extern std::shared_ptr<TParticleList> SparkParticles;
extern std::shared_ptr<TParticleList> PrizeParticles;
extern std::shared_ptr<TParticleList> RewardParticles;
extern std::shared_ptr<TParticleList> InvalidParticles;
// Creates the shared lists (start-up) and lets them go (shutdown).
void CreateSharedParticleLists();
void ReleaseSharedParticleLists();
