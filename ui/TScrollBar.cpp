/*
 * Keeps the thumb's pixel offset along the track and a value from 0 to ValueMax in step. Dragging
 * sets SliderPosition, and ValueCalc derives the value from it; arrow clicks change ValuePrecise,
 * and SliderSetPosition derives the offset from that. Track is the travel in pixels: Size less the
 * thumb's length. Manage runs the arrow menu, fades the glow, and grabs or drags the thumb using
 * Game->Mouse; Draw shows the result. DisableButtons greys an arrow at its end of the range, but
 * only when that arrow has a disabled image.
 */
#include "ui/TScrollBar.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<TScrollBar> TScrollBar::Create(const std::shared_ptr<TGameImage>& thumbImage, int size,
                                               double valueMax, float x, float y, int vertical) {
    auto s = std::make_shared<TScrollBar>();
    s->Slider = thumbImage;
    s->Size = size;
    // A negative maximum becomes 0, which means there is nothing to scroll.
    s->ValueMax = valueMax < 0 ? 0 : valueMax;
    s->X = x;
    s->Y = y;
    s->Vertical = vertical;
    return s;
}

int TScrollBar::ThumbLength() const {
    if (!Slider) return 0;
    return Vertical ? Slider->h : Slider->w;
}

int TScrollBar::Track() const {
    // With Size 200 and a 40-pixel thumb, Track is 160; a thumb longer than Size gives 0.
    return std::max(0, Size - ThumbLength());
}

void TScrollBar::SetArrows(const std::string& upName, const std::string& downName, int repeatMs) {
    UpName = upName;
    DownName = downName;
    // The menu sits at the origin with no gap; its buttons are placed by hand below.
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    auto up = Menu->AddQuickAuto(upName, "");
    auto down = Menu->AddQuickAuto(downName, "");
    const float thumbW = Slider ? static_cast<float>(Slider->w) : 0;
    const float thumbH = Slider ? static_cast<float>(Slider->h) : 0;
    for (const auto& b : {up, down}) {
        b->ClickDisabled = 0;
        b->ClickWhenDown = 1;
        // repeatMs is turned into ticks by CalcAnimLength and given to each arrow; without Game it
        // is 0.
        b->MouseClickDuration = Game ? Game->CalcAnimLength(repeatMs) : 0;
    }
    // Vertical: the arrows are centred on the thumb's width, up just above Y and down just past
    // the track's end at Y + Size. Horizontal: left and right of the track, centred on the thumb's
    // height.
    if (Vertical) {
        up->x = X + (thumbW - up->w) / 2;
        up->y = Y - up->h;
        down->x = X + (thumbW - down->w) / 2;
        down->y = Y + Size;
    } else {
        up->x = X - up->w;
        up->y = Y + (thumbH - up->h) / 2;
        down->x = X + Size;
        down->y = Y + (thumbH - down->h) / 2;
    }
    Menu->CalcCoords();
    Menu->StoreOriginalCoords();
    // Run last, so an arrow at the current value's end starts disabled.
    DisableButtons();
}

void TScrollBar::DisableButtons() {
    if (!Menu) return;
    // Up is disabled at exactly 0, and down at exactly ValueMax.
    if (auto up = Menu->FindButton(UpName); up && up->ImageDisabled) up->Disabled = ValuePrecise == 0 ? 1 : 0;
    if (auto down = Menu->FindButton(DownName); down && down->ImageDisabled)
        down->Disabled = ValuePrecise == ValueMax ? 1 : 0;
}

void TScrollBar::SliderSetPosition(double v) {
    if (ValueMax == 0) {
        SliderPosition = 0;
        return;
    }
    // With Track 160 and ValueMax 20, there are 8 pixels per unit, so v 5 gives 40; halves round
    // up.
    SliderPosition = static_cast<int>(std::floor(v * (Track() / ValueMax) + 0.5));
}

void TScrollBar::ValueCalc() {
    // A thumb that fills the whole track has nowhere to go: the value stays at the start.
    const int track = Track();
    // The inverse of SliderSetPosition: position 44 over 8 pixels per unit gives 5.5, which
    // ValueRound makes 6.
    ValuePrecise = (ValueMax == 0 || track == 0) ? 0 : SliderPosition / (track / ValueMax);
    ValueRound();
}

void TScrollBar::ValueRound() {
    // Halves round up: 5.5 gives 6 and 5.49 gives 5.
    Value = static_cast<int>(std::floor(ValuePrecise + 0.5));
}

bool TScrollBar::PointerOverThumb() const {
    if (!Slider || !Game || !Game->Mouse) return false;
    const auto& m = *Game->Mouse;
    float left = X, top = Y;
    if (Vertical)
        top += SliderPosition;
    else
        left += SliderPosition;
    // Half-open test against the unscaled thumb at its unscaled offset.
    return left <= m.x && m.x < left + Slider->w && top <= m.y && m.y < top + Slider->h;
}

void TScrollBar::Manage() {
    if (Menu) {
        Menu->Manage();
        bool moved = false;
        // An arrow acts only while there is room that way, and the step stops at the end: 0.5 less
        // a step of 1 gives 0.
        if (Menu->Clicked(UpName) && ValuePrecise > 0) {
            ValuePrecise = std::max(0.0, ValuePrecise - ValueStep);
            moved = true;
        }
        if (Menu->Clicked(DownName) && ValuePrecise < ValueMax) {
            ValuePrecise = std::min(ValueMax, ValuePrecise + ValueStep);
            moved = true;
        }
        if (moved) {
            // After an arrow move the rounded value, the thumb and the arrows' states are all
            // brought into line.
            ValueRound();
            SliderSetPosition(ValuePrecise);
            DisableButtons();
        }
    }
    // The glow fades by GlowSpeed per tick, scaled by LogicDelta: at delta 1, 0.5 is gone after 25
    // ticks.
    SliderGlow = std::max(0.0f, SliderGlow - GlowSpeed * LogicDelta);
    const bool over = PointerOverThumb();
    // While the pointer is over the thumb or dragging it, the glow stays at GlowMax, so it fades
    // only afterwards.
    if (FixedGlowOnMO && (over || SliderSelected)) SliderGlow = GlowMax;
    if (!Game || !Game->Mouse) return;
    const auto& m = *Game->Mouse;
    const int along = Vertical ? m.y : m.x;
    const float start = Vertical ? Y : X;
    // Letting go of every button ends the drag.
    if (m.mb == 0) SliderSelected = 0;
    if (SliderSelected) {
        // SliderOffset keeps the grab point under the pointer: a thumb grabbed 10 pixels into it
        // keeps a 10-pixel offset and does not jump.
        int pos = static_cast<int>(along - start - SliderOffset);
        // With nothing to scroll (ValueMax 0) the thumb stays at the start.
        SliderPosition = std::clamp(pos, 0, ValueMax == 0 ? 0 : Track());
        ValueCalc();
        DisableButtons();
    } else if (m.mb != 0 && over) {
        SliderSelected = 1;
        SliderOffset = static_cast<int>(along - (start + SliderPosition));
    }
}

void TScrollBar::Draw() {
    if (Menu) Menu->Draw(0, 0);
    if (!Slider || !Slider->image) return;
    auto& d = platform::Services().display();
    // The offset along the track is multiplied by Scale when drawing.
    const float px = Vertical ? X : X + SliderPosition * Scale;
    const float py = Vertical ? Y + SliderPosition * Scale : Y;
    d.SetScale(Scale, Scale);
    Slider->image->Draw(d, px, py, 0);
    if (SliderGlow > 0) {
        // The glow draws the thumb once more, added at SliderGlow alpha.
        d.SetBlend(platform::Blend::Light);
        d.SetAlpha(SliderGlow);
        Slider->image->Draw(d, px, py, 0);
    }
    // Blend, alpha and scale are reset for whatever draws next.
    d.SetAlpha(1.0f);
    d.SetBlend(platform::Blend::Alpha);
    d.SetScale(1, 1);
}

void TScrollBar::Kill() {
    // After Kill, Manage and Draw skip the thumb and menu, since both are checked for null.
    Slider.reset();
    if (Menu) Menu->Kill();
    Menu.reset();
}
