#pragma once

#include <memory>

class TGameImage;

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
