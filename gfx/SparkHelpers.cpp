/*
 * Spawns spark, bonus and firework particles by drawing random velocities, spin and scale and
 * handing them to TParticleList::AddNew. Bursts ask ParticleShare how many of their n particles
 * the particle setting allows. The non-firework helpers use the global SparkParticles and do
 * nothing while it is null. A firework burst picks one colour and one speed and shares them across
 * all its sparks.
 */
#include "gfx/SparkHelpers.h"

#include "app/Globals.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "gfx/TColor.h"
#include "gfx/TParticleList.h"
#include "platform/Random.h"

#include <cmath>

namespace {
constexpr float kGravity = 0.01f;
constexpr float kFadeMs = 2000.0f;
constexpr float kFireworkGravity = 0.004f;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

float Uniform(double lo, double hi) {
    return static_cast<float>(platform::Rng().Real(lo, hi));
}
} // namespace

// The percentage is taken in integers and rounded down: 20 at 50 gives 10, but 3 at 30 gives 0, so
// a low setting can drop a small burst entirely. Without a Game the full n is used.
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

void MakeFireworkSpark(TParticleList& list, float x, float y, float speed,
                       const std::shared_ptr<TGameImage>& image, const std::shared_ptr<TColor>& colour) {
    // There are two random angles on a sphere, and the velocity keeps only x and y. The spark's
    // speed on screen is therefore the absolute value of speed times cos a, anywhere from 0 up to
    // the full speed.
    double a = platform::Rng().Real(0, 360) * kDegToRad, b = platform::Rng().Real(0, 360) * kDegToRad;
    float dx = static_cast<float>(std::cos(a) * std::cos(b) * speed);
    float dy = static_cast<float>(std::cos(a) * std::sin(b) * speed);
    float scale = Uniform(0.04, 0.2);
    // The start position is truncated to whole pixels.
    auto spark = list.AddNew(std::trunc(x), std::trunc(y), image, dx, dy, kFireworkGravity, kFadeMs, 1, 0, 0,
                             scale, 0, 0, 0);
    // Every spark of a burst holds this same colour object.
    spark->Color = colour;
}

void FireworkBurst(TParticleList& list, float x, float y, const std::shared_ptr<TGameImage>& image, int n) {
    // One colour and one speed serve the whole burst.
    auto colour = TColor::Create(RandomInt(0, 255), RandomInt(0, 255), RandomInt(0, 255), 1.0f);
    float speed = Uniform(0.5, 1.0);
    for (int i = ParticleShare(n); i > 0; i--)
        MakeFireworkSpark(list, x, y, speed, image, colour);
}
