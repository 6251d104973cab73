/*
 * Plays one slide through up to three effect stages, in, hold and out, skipping any that are
 * missing. Manage advances the stage timer in logic ticks and moves and zooms the picture by the
 * current effect's speeds. Draw paints the picture, an optional user overlay, and then the
 * effect's fade or mask over it. In a cross-fade the slide draws its predecessor LastSlide
 * underneath and fades itself in over it, and Manage keeps moving that predecessor too.
 */
#include "gfx/TSlide.h"

#include "app/Globals.h"
#include "gfx/TGameImage.h"
#include "gfx/TTransitionEffect.h"
#include "platform/Image.h"
#include "platform/Platform.h"

namespace {
platform::Display& Gfx() {
    return platform::Services().display();
}
// Covers the whole screen in black at the given alpha, then returns to opaque white so later
// drawing is unaffected.
void BlackRect(float alpha) {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(0, 0, 0);
    d.SetAlpha(alpha);
    d.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
}
} // namespace

std::shared_ptr<TSlide> TSlide::Create(const std::string& file, int flags, int centred,
                                       std::shared_ptr<TTransitionEffect> in,
                                       std::shared_ptr<TTransitionEffect> hold,
                                       std::shared_ptr<TTransitionEffect> out, const std::string&) {
    auto s = std::make_shared<TSlide>();
    // Only centred == 1 counts as centred here; any other value leaves the slide at 0, 0.
    if (!file.empty()) s->Image = TGameImage::Create(file, flags, centred == 1 ? 1 : 0);
    s->InEffect = std::move(in);
    s->HoldEffect = std::move(hold);
    s->OutEffect = std::move(out);
    s->Centred = centred;
    if (centred == 1) s->CentreCoords();
    // Starting from -1 picks the first stage that has an effect; with none, the slide is finished
    // at once.
    s->EnterStage(-1);
    return s;
}

void TSlide::EnterStage(int from) {
    const std::shared_ptr<TTransitionEffect>* stages[3] = {&InEffect, &HoldEffect, &OutEffect};
    // The search begins at the stage after from. With no in effect but a hold effect, from -1
    // lands on stage 1.
    for (int s = from + 1; s < 3; s++) {
        if (*stages[s]) {
            stage_ = s;
            CurrentEffect = *stages[s];
            return;
        }
    }
    stage_ = 3;
}

void TSlide::CentreCoords() {
    if (!Image) return;
    x = static_cast<float>(ScreenWidth / 2);
    y = static_cast<float>(ScreenHeight / 2);
}

void TSlide::Kill() {
    Image.reset();
    LastSlide.reset();
}

void TSlide::StoreOriginalCoords() {
    ox = x;
    oy = y;
}

void TSlide::MoveAndZoom(const TTransitionEffect& e) {
    x -= e.ScrollSpeedX * LogicDelta;
    y -= e.ScrollSpeedY * LogicDelta;
    scale += e.ZoomSpeed * LogicDelta;
}

int TSlide::Manage() {
    if (stage_ == 3 || !CurrentEffect) {
        stage_ = 3;
        return 1;
    }
    // Without UserManage the slide always moves. With one, a zero return holds it still for this
    // tick while the stage timer keeps running.
    if (!UserManage || UserManage(*this) != 0) {
        MoveAndZoom(*CurrentEffect);
        if (CurrentEffect->EffectType == TTransitionEffect::kCrossFade && LastSlide &&
            LastSlide->CurrentEffect)
            LastSlide->MoveAndZoom(*LastSlide->CurrentEffect);
    }
    Counter += LogicDelta;
    float length = static_cast<float>(CurrentEffect->Length);
    if (Counter >= length) {
        // The overshoot carries into the next stage, so a 20-tick stage reached at 23 starts the
        // next one at 3.
        Counter -= length;
        EnterStage(stage_);
        if (stage_ == 3) return 1;
    }
    return 0;
}

void TSlide::Draw() {
    auto& d = Gfx();
    const TTransitionEffect* e = CurrentEffect.get();
    float r = 1.0f;
    // r is the share of the stage already played, from 0 to 1; with no effect or a zero length it
    // is 1.
    if (e && e->Length > 0) r = std::min(1.0f, Counter / static_cast<float>(e->Length));
    int type = e ? e->EffectType : TTransitionEffect::kHold;

    d.SetBlend(platform::Blend::Solid);
    if (type == TTransitionEffect::kCrossFade && LastSlide) {
        if (LastSlide->Image && LastSlide->Image->image) {
            d.SetScale(LastSlide->scale, LastSlide->scale);
            LastSlide->Image->image->Draw(d, LastSlide->x, LastSlide->y, 0);
        }
        if (LastSlide->UserDraw) {
            d.SetBlend(platform::Blend::Alpha);
            LastSlide->UserDraw(*LastSlide);
        }
        d.SetScale(1, 1);
        d.SetBlend(platform::Blend::Alpha);
        // The new slide's picture is then drawn at alpha r over the old one, so it fades in across
        // the stage.
        d.SetAlpha(r);
    }
    if (Image && Image->image) {
        d.SetScale(scale, scale);
        Image->image->Draw(d, x, y, 0);
    }
    d.SetBlend(platform::Blend::Alpha);
    if (UserDraw) UserDraw(*this);
    d.SetScale(1, 1);
    d.SetAlpha(1.0f);
    if (!e) return;

    bool mask = e->MaskImage && e->MaskImage->image;
    // The mask size runs linearly from start to end size; halfway through, with sizes 1 to 3, it
    // is 2.
    float size = e->MaskStartSize + r * (e->MaskEndSize - e->MaskStartSize);
    // Hold and cross-fade stages keep the mask at its end size.
    if (mask && (type == TTransitionEffect::kHold || type == TTransitionEffect::kCrossFade))
        DrawMask(e->MaskEndSize);
    if (type == TTransitionEffect::kAppear) {
        if (!mask) {
            // Appearing fades the black away, from alpha 1 at the start to 0 at the end; vanishing
            // does the reverse.
            BlackRect(1.0f - r);
        } else {
            DrawMask(size);
            if (e->MaskAndFade == 1) BlackRect(1.0f - r);
        }
    } else if (type == TTransitionEffect::kVanish) {
        if (mask) {
            DrawMask(size);
            if (e->MaskAndFade == 1) BlackRect(r);
        } else {
            BlackRect(r);
        }
    }
}

void TSlide::DrawMask(float size) {
    auto e = CurrentEffect;
    if (!e || !e->MaskImage || !e->MaskImage->image) return;
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    d.SetScale(size, size);
    e->MaskImage->image->Draw(d, static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2),
                              0);
    d.SetScale(1, 1);
}
