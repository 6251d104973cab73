#pragma once

#include <memory>

class TColor;
class TGameImage;
class TParticleList;

// Particle bursts on the shared list SparkParticles: the sparks of a shot target and the bonus that drifts
// off the table. Positions are taken in whole pixels.

// One spark thrown up and out, turning either way, shrunk at random.
void MakeSpinSpark(float x, float y, const std::shared_ptr<TGameImage>& image);
// One spark thrown up and out, without turning.
void MakeSpark(float x, float y, const std::shared_ptr<TGameImage>& image);
// n spinning sparks, scaled by the particle setting (Game->Particles percent).
void SpinSparkBurst(float x, float y, const std::shared_ptr<TGameImage>& image, int n);
// n plain sparks, scaled by the particle setting.
void SparkBurst(float x, float y, const std::shared_ptr<TGameImage>& image, int n);
// One picture flying left for three seconds.
void MakeBonusDrift(float x, float y, const std::shared_ptr<TGameImage>& image);
// How many of n particles the particle setting allows.
int ParticleShare(int n);

// Fireworks, on the list given: a burst is n sparks (scaled by the particle setting) of one random colour
// flying out at one random speed from 0.5 to 1 in every direction of a sphere seen from the front, falling
// gently (gravity 0.004), fading over two seconds, light-blended, shrunk to 0.04 to 0.2 of the picture.
// One spark of a burst (no colour: white).
void MakeFireworkSpark(TParticleList& list, float x, float y, float speed,
                       const std::shared_ptr<TGameImage>& image, const std::shared_ptr<TColor>& colour);
// A whole burst.
void FireworkBurst(TParticleList& list, float x, float y, const std::shared_ptr<TGameImage>& image, int n);
