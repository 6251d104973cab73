#pragma once

#include "app/TScreen.h"

#include <array>
#include <memory>

class TGameImage;
class TGameSound;
class TParticleList;
class TSlideShow;
class TStarList;

// The closing scene, shown once the last stage's objective has been met: two pictures (the gold mine, then
// the treasure with glints on it), which Enter, Space, Escape or a click skip; then a starry night with
// fireworks, the congratulation and "ok", which leads back to the title screen.
class TGameFinishedScreen : public TScreen {
public:
    std::shared_ptr<TSlideShow> SlideShow;
    std::shared_ptr<TGameImage> sparki; // "spark", the firework spark
    float timer = 0;                    // ticks since the last firework
    int no_sparks = 300;                // sparks per firework
    int no_stars = 300;
    std::array<std::shared_ptr<TGameSound>, 6> fireworkSfx{}; // 1 to 5
    int SlideShowResult = 0; // 1 once the pictures have finished or were skipped
    int showmenu = 0;        // 1 once the closing scene shows
    int noOfFW = 0;
    std::shared_ptr<TStarList> StarList;
    std::shared_ptr<TParticleList> FWParticles;
    std::shared_ptr<TGameImage> sparkle;           // "sparkle2", the glint
    float fadeIn = 1.0f;                           // opacity of the black cover over the closing scene
    std::shared_ptr<TParticleList> outroParticles; // the glints on the treasure
    std::shared_ptr<TGameImage> nightSky;          // "outro/nightSky.jpg", the town at night behind the stars

    // The glints: where, after how long on the treasure picture, and their tags (Data1).
    struct Glint {
        float x, y;
        int delayMs;
        int tag;
    };
    static constexpr Glint kGlints[3] = {
        {800 - 117, 600 - 156, 1000, 1}, {800 - 312, 600 - 164, 2000, 2}, {546, 468, 3000, 3}};

    TGameFinishedScreen();

    void Load() override;
    void Start() override;
    int Logic() override;
    void Draw() override;
    void Kill() override;
    int SetEscDestination() override;
    const TSlideShow* RunningSlideShow() const override;
    virtual void FWParticleMake(float x, float y, float speed, const std::shared_ptr<TGameImage>& image);
    virtual void FWParticlesMake(float x, float y, const std::shared_ptr<TGameImage>& image, int n);

    // The slide on show: 1 the gold mine, 2 the treasure, 0 when the pictures are over.
    int ShownSlide() const;

private:
    void AddSlides();
    void AddGlints();
    void Skip();
    void Leave();
    void PlayRandomFirework();
    bool leaving_ = false;
};

extern std::shared_ptr<TGameFinishedScreen> FinaleScreen;
