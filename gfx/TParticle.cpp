/*
 * Animates one particle per logic tick. In order, it runs an optional start delay, a script of
 * timed phases that each overwrite its motion, fade, rotation and scale, then movement, a fade in,
 * hold and out, rotation, scaling and a life span, and any of these can remove it from its list.
 * Millisecond durations become tick counts through the game's animation-length helpers, and every
 * counter moves by LogicDelta. Draw turns the fade counter into alpha and can draw with light
 * blending.
 */
#include "gfx/TParticle.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TParticleList.h"
#include "gfx/TParticlePhase.h"
#include "platform/Platform.h"

#include <cmath>

namespace {
// Keeps an angle within 0 (inclusive) to 360 (exclusive), whatever the speed that took it out.
float WrapDegrees(float a) {
    if (a >= 0.0f && a < 360.0f) return a;
    // e.g. 370 becomes 10, and -30 stays -30 here and becomes 330 on the next line.
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a = 0.0f; // a tiny negative remainder rounds up to 360
    return a;
}
} // namespace

std::shared_ptr<TParticle> TParticle::CreateSpecial(const std::shared_ptr<TGameImage>& image, float x,
                                                    float y, float dx, float dy, float ygravity, float fadeMs,
                                                    int lightBlend, int rotate, float rotationSpeed,
                                                    float scale, float scaleSpeed, float lifeMs) {
    auto p = std::make_shared<TParticle>();
    p->active = 1;
    p->SetImage(image);
    p->x = x;
    p->y = y;
    p->dx = dx;
    p->dy = dy;
    // A life of zero or less is not applied, so no life span is set here.
    if (lifeMs > 0) p->LifeCounter = Game->CalcAnimLengthFromFloat(lifeMs);
    p->FadeLength = Game->CalcAnimLength(static_cast<int>(fadeMs));
    // The fade-out counter starts at its full length, and alpha is only switched on when that
    // length is positive.
    p->FadeCounter = p->FadeLength;
    if (p->FadeLength > 0) p->UseAlpha = 1;
    p->DoLightBlend = lightBlend;
    p->ygravity = ygravity;
    p->DoRotate = rotate;
    p->RotationSpeed = rotationSpeed;
    p->ScaleX = p->ScaleY = scale;
    // A zero scaleSpeed leaves DoScale untouched, so the scale only changes if scaling is switched
    // on elsewhere.
    if (scaleSpeed != 0) {
        p->ScaleXSpeed = p->ScaleYSpeed = scaleSpeed;
        p->DoScale = 1;
    }
    return p;
}

void TParticle::SetDelay(float ms) {
    DelayCounter = Game->CalcAnimLengthFromFloat(ms);
}

std::shared_ptr<TParticlePhase> TParticle::AddPhase(float ms) {
    if (!PhaseList) PhaseList = std::make_shared<TList<TParticlePhase>>();
    auto phase = std::make_shared<TParticlePhase>();
    phase->Length = Game->CalcAnimLengthFromFloat(ms);
    PhaseList->AddLast(phase);
    return phase;
}

void TParticle::StartPhases() {
    // Only the first phase is applied here; ManagePhases moves on to the later ones as each ends.
    if (PhaseList && !PhaseList->IsEmpty()) ApplyPhase(PhaseList->First());
}

void TParticle::ApplyPhase(const std::shared_ptr<TParticlePhase>& phase) {
    PhaseCounter = 0;
    CurrentPhase = phase;
    if (!phase) return;
    Hidden = phase->Hidden;
    dx = phase->dx;
    dy = phase->dy;
    if (phase->SetCoords == 1) {
        x = phase->SetX;
        y = phase->SetY;
    }
    ygravity = phase->ygravity;
    // Phase times are truncated to whole milliseconds before conversion, e.g. 250.7 becomes 250.
    SetFade(std::trunc(phase->FadeInMS), std::trunc(phase->FadeSustainMS), std::trunc(phase->FadeMS));
    DoRotate = phase->DoRotate;
    RotationSpeed = phase->RotationSpeed;
    DoScale = phase->DoScale;
    ScaleXSpeed = ScaleYSpeed = phase->ScaleSpeed;
    // A phase Scale of 0, an Alpha of -1 or SetAngle off keeps the particle's current value.
    if (phase->Scale != 0) ScaleX = ScaleY = phase->Scale;
    if (phase->Alpha != -1) Alpha = static_cast<float>(phase->Alpha);
    if (phase->SetAngle) Rotation = phase->Angle;
}

void TParticle::SetFade(float fadeInMs, float sustainMs, float fadeOutMs) {
    if (fadeInMs > 0) {
        FadeIn = 1.0f;
        UseAlpha = 1;
        // With a fade-in the particle starts invisible and FadeCounter counts up from 0; without
        // one it counts down from the fade-out length.
        Alpha = 0;
    } else {
        FadeIn = 0;
    }
    FadeInLength = Game->CalcAnimLengthFromFloat(fadeInMs);
    FadeSustainCounter = Game->CalcAnimLengthFromFloat(sustainMs);
    FadeLength = Game->CalcAnimLengthFromFloat(fadeOutMs);
    if (FadeIn > 0) {
        FadeCounter = 0;
    } else {
        FadeCounter = FadeLength;
        UseAlpha = 1;
    }
}

int TParticle::ManagePhases() {
    if (!CurrentPhase) return 0;
    PhaseCounter += LogicDelta;
    if (PhaseCounter < CurrentPhase->Length) return 0;
    auto ended = CurrentPhase;
    if (ended->UserFunction) ended->UserFunction(*this);
    // The phase that follows the one that ended (the user function may have changed the script).
    std::shared_ptr<TParticlePhase> next;
    if (PhaseList) {
        auto phases = PhaseList->Items();
        // If the ended phase appears more than once, the last match wins; if the user function
        // removed it, no successor is found and the script ends.
        for (std::size_t i = 0; i + 1 < phases.size(); i++)
            if (phases[i] == ended) next = phases[i + 1];
    }
    if (!next) {
        CurrentPhase.reset();
        // -1 tells Move that the script has run out, and Move then kills the particle.
        return -1;
    }
    ApplyPhase(next);
    return 1;
}

void TParticle::KillPhases() {
    if (PhaseList) PhaseList->Clear();
    PhaseList.reset();
    CurrentPhase.reset();
}

void TParticle::Kill() {
    active = 0;
    if (Particles) {
        auto* list = Particles;
        Particles = nullptr;
        list->Remove(this);
    }
}

void TParticle::Move() {
    const float d = LogicDelta;
    // 1. Start delay.
    if (DelayCounter > 0) {
        // e.g. a 3-tick delay with LogicDelta 1 hides the particle on the first two calls, and on
        // the third it starts its phases and moves in the same call.
        DelayCounter -= d;
        if (DelayCounter > 0) {
            Hidden = 1;
            return;
        }
        DelayCounter = 0;
        Hidden = 0;
        StartPhases();
    }
    // 2. Phases; 3. movement; 4. leaving the screen. A death here still lets steps 5 to 8 run.
    bool diedInScript = false;
    if (CurrentPhase && ManagePhases() == -1) {
        Kill();
        diedInScript = true;
    }
    if (!diedInScript) {
        if (UserMove)
            UserMove(*this);
        else if (UpdateOriginalCoords)
            MoveOriginalCoords();
        else
            TSprite::Move();
        // A particle with NoOutOfBounds set or without an image is never removed for leaving the
        // screen.
        if (!NoOutOfBounds && image && OutOfBounds()) Kill();
    }
    // 5. Fade.
    if (FadeIn > 0) {
        FadeCounter += d;
        // When the fade-in completes, FadeCounter jumps to the fade-out length, and the sustain
        // branch holds it there, at alpha 1, before it counts down.
        if (FadeCounter >= FadeInLength) {
            FadeCounter = FadeLength;
            FadeIn = 0;
            Alpha = 1.0f;
        }
    } else if (FadeSustainCounter > 0) {
        FadeSustainCounter -= d;
        if (FadeSustainCounter <= 0) {
            FadeSustainCounter = 0;
            FadeCounter = FadeLength;
        }
    } else if (FadeCounter > 0) {
        // e.g. with FadeLength 10 ticks and LogicDelta 1, FadeCounter is 6 after 4 ticks and Draw
        // sets alpha 0.6.
        FadeCounter -= d;
        if (FadeCounter <= 0) {
            FadeCounter = 0;
            Alpha = 0;
            if (KillOnFade) Kill();
        }
    }
    // 6. Rotation.
    if (DoRotate > 0)
        Rotation = WrapDegrees(Rotation + RotationSpeed * d);
    else if (DoRotate < 0)
        Rotation = WrapDegrees(Rotation - RotationSpeed * d);
    // 7. Scale.
    if (DoScale == 1) {
        ScaleX += ScaleXSpeed * d;
        ScaleY += ScaleYSpeed * d;
        // Shrinking to zero or below on either axis removes the particle.
        if (ScaleX <= 0 || ScaleY <= 0) Kill();
    }
    // 8. Life.
    if (LifeCounter > 0) {
        LifeCounter -= d;
        if (LifeCounter <= 0) {
            LifeCounter = 0;
            // Several steps can call Kill in one tick; after the first, Particles is null and the
            // later calls only clear active again.
            Kill();
        }
    }
}

void TParticle::Draw() {
    drawn_ = 0;
    // drawn_ records whether this call drew, and stays 0 for an inactive or hidden particle.
    if (!active || Hidden == 1) return;
    if (FadeCounter > 0) {
        float length = FadeIn > 0 ? FadeInLength : FadeLength;
        // During a fade-in FadeCounter counts up against FadeInLength, so alpha rises, e.g. 3 of
        // 12 ticks gives 0.25; alpha is capped at 1.
        if (length > 0) Alpha = std::min(1.0f, FadeCounter / length);
    }
    if (DoLightBlend) {
        auto& d = platform::Services().display();
        d.SetBlend(platform::Blend::Light);
        TSprite::Draw();
        // Light blending is followed by alpha blending, not by whatever mode was set before.
        d.SetBlend(platform::Blend::Alpha);
    } else {
        TSprite::Draw();
    }
    drawn_ = 1;
}
