#pragma once

#include "app/TList.h"
#include "gfx/TSprite.h"

#include <functional>
#include <memory>

class TParticleList;
class TParticlePhase;

// A short-lived sprite: moves with velocity and gravity, may turn, scale and animate, fades in, holds and
// fades out, can run a script of phases, and removes itself from its list when it dies.
class TParticle : public TSprite {
public:
    // The list that holds it (not owned; cleared when the particle leaves it).
    TParticleList* Particles = nullptr;
    int Hidden = 0;
    float LifeCounter = 0;
    float FadeIn = 0;
    float FadeSustainCounter = 0;
    float FadeCounter = 0;
    float FadeInLength = 0;
    float FadeLength = 0;
    int DoLightBlend = 0;
    int DoRotate = 0;
    int DoScale = 0;
    int Data1 = 0, Data2 = 0, Data3 = 0;
    std::shared_ptr<void> DataObject;
    std::shared_ptr<TList<TParticlePhase>> PhaseList;
    std::shared_ptr<TParticlePhase> CurrentPhase;
    float PhaseCounter = 0;
    int NoOutOfBounds = 0;
    int KillOnFade = 1;
    int KillAfterAnim = 0;
    float DelayCounter = 0;
    int UpdateOriginalCoords = 0;
    std::function<void(TParticle&)> UserMove;

    // One tick of the particle's life. The particle is alive afterwards while `active` is 1.
    void Move() override;
    // Nothing while inactive or hidden; the light blend when asked for.
    void Draw() override;

    static std::shared_ptr<TParticle> CreateSpecial(const std::shared_ptr<TGameImage>& image, float x,
                                                    float y, float dx, float dy, float ygravity, float fadeMs,
                                                    int lightBlend, int rotate, float rotationSpeed,
                                                    float scale, float scaleSpeed, float lifeMs);
    virtual void SetDelay(float ms);
    virtual std::shared_ptr<TParticlePhase> AddPhase(float ms);
    virtual void StartPhases();
    virtual void ApplyPhase(const std::shared_ptr<TParticlePhase>& phase);
    virtual void SetFade(float fadeInMs, float sustainMs, float fadeOutMs);
    // 0 while the phase runs, 1 when the next phase began, -1 when the last one ended.
    virtual int ManagePhases();
    virtual void KillPhases();
    virtual void Kill();

    // Whether the particle was drawn by the last Draw.
    int Drawn() const { return drawn_; }

private:
    int drawn_ = 0;
};
