#pragma once

#include "app/TScreen.h"
#include "gfx/TSineCounter.h"

#include <memory>

namespace platform {
class AudioChannel;
class AudioSample;
} // namespace platform
class TGameImage;
class TParticle;
class TParticleList;
class TSlideShow;

// The intro: three slides (a panning landscape, a second one zooming in, the saloon) with a flying bird, a
// rolling tumbleweed, the three figures and their captions, then the logo and four cards, to music. Enter,
// Space, Escape or a click skip it; it always ends on its Destination (the title screen).
class TIntroScreen : public TScreen {
public:
    TIntroScreen();

    std::shared_ptr<TSlideShow> SlideShow;
    std::shared_ptr<platform::AudioSample> introSound;
    std::shared_ptr<TGameImage> bird, weed;
    std::shared_ptr<TParticleList> IntroParticles;
    std::shared_ptr<TGameImage> dustRunner, dustRunner2, dustRunner3;
    std::shared_ptr<TGameImage> goodText, badText, drunkText, andText;
    std::shared_ptr<TGameImage> logo;
    std::shared_ptr<TGameImage> card1, card2, card3, card4;
    std::shared_ptr<platform::AudioChannel> Channel;
    TSineCounter s1;
    std::shared_ptr<TGameImage> bg2Image;

    void Load() override;
    void Kill() override;
    int Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    const TSlideShow* RunningSlideShow() const override;

private:
    // A picture of the intro at (x, y), kept until it fades out (or leaves the screen).
    std::shared_ptr<TParticle> AddPicture(const std::shared_ptr<TGameImage>& image, float x, float y);
    // A picture that fades in, holds and fades out after a delay (milliseconds).
    std::shared_ptr<TParticle> AddTimed(const std::shared_ptr<TGameImage>& image, float x, float y,
                                        float fadeIn, float hold, float fadeOut, float delay);
    void AddFinale();
    // Leaves for the Destination with a fade-out during which the slides keep moving.
    void Leave();
    bool leaving_ = false;
    // The clock when the intro was first drawn (-1 before), for the skip line.
    float shownAtMs_ = -1;
};

extern std::shared_ptr<TIntroScreen> IntroScreen;

// The slides' draw hook: the intro's pictures, between the slide and the letter-box bars.
void DrawIntroParticles();
// The bird's movement: along its straight path, bobbing 25 pixels up and down with the intro's sine counter.
void MoveIntroBird(TParticle& particle);
