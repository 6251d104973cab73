#include "gfx/SparkHelpers.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TParticleList.h"
#include "platform/Random.h"

namespace {
constexpr float kGravity = 0.01f;
constexpr float kFadeMs = 2000.0f;

float Uniform(double lo, double hi) {
    return static_cast<float>(platform::Rng().Real(lo, hi));
}
} // namespace

int ParticleShare(int n) {
    return Game ? n * Game->Particles / 100 : n;
}

void MakeSpinSpark(float x, float y, const std::shared_ptr<TGameImage>& image) {
    if (!SparkParticles) return;
    float dx = Uniform(-2, 2), dy = Uniform(-1.5, 0);
    int direction = platform::Rng().Int(0, 1) == 0 ? -1 : 1;
    float spin = Uniform(0.5, 3), scale = Uniform(0.3, 1);
    SparkParticles->AddNew(x, y, image, dx, dy, kGravity, kFadeMs, 1, direction, spin, scale, 0, 0, 0);
}

void MakeSpark(float x, float y, const std::shared_ptr<TGameImage>& image) {
    if (!SparkParticles) return;
    float dx = Uniform(-2, 2), dy = Uniform(-1.5, 0), scale = Uniform(0.8, 1.2);
    SparkParticles->AddNew(x, y, image, dx, dy, kGravity, kFadeMs, 1, 0, 0, scale, 0, 0, 0);
}

void SpinSparkBurst(float x, float y, const std::shared_ptr<TGameImage>& image, int n) {
    for (int i = ParticleShare(n); i > 0; i--)
        MakeSpinSpark(x, y, image);
}

void SparkBurst(float x, float y, const std::shared_ptr<TGameImage>& image, int n) {
    for (int i = ParticleShare(n); i > 0; i--)
        MakeSpark(x, y, image);
}

void MakeBonusDrift(float x, float y, const std::shared_ptr<TGameImage>& image) {
    if (!SparkParticles) return;
    SparkParticles->AddNew(x, y, image, -5, 0, 0, 0, 0, 0, 0, 1, 0, 3000, 0);
}
