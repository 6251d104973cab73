#include "ui/TSlider.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cmath>

namespace {
// How much light the keyboard's focus adds to the knob and to the bar.
constexpr float kFocusLight = 0.6f, kFocusBarLight = 0.5f;
} // namespace

std::shared_ptr<TSlider> TSlider::CreateSpecial(const std::string& barImage, const std::string& dotImage,
                                                float px, float py, int border, const std::string& sliderName,
                                                int borderY) {
    auto s = std::make_shared<TSlider>();
    s->Load(barImage, dotImage, sliderName);
    s->SetPosition(px, py);
    s->Border = border;
    s->BorderY = borderY;
    s->SetValue(50);
    s->DotY = static_cast<int>(py);
    s->active = 1;
    return s;
}

void TSlider::Load(const std::string& barImage, const std::string& dotImage, const std::string& sliderName) {
    SetName(sliderName);
    LoadImages(barImage, dotImage);
    Init();
}

void TSlider::LoadImages(const std::string& bar, const std::string& dot) {
    const std::string folder = Game ? Game->ImagePath : std::string();
    image = TGameImage::Create(folder + bar + Ext, -1, 0);
    DotImage = TGameImage::Create(folder + dot + Ext, -1, 0);
}

void TSlider::Init() {
    GetSize();
}

void TSlider::SetValue(int v) {
    Value = std::clamp(v, 0, 100);
    const float dotHalf = DotImage ? DotImage->w / 2.0f : 0;
    DotX = static_cast<int>(x + Border + Value / 100.0f * (w - 2 * Border) - dotHalf);
}

int TSlider::Manage() {
    if (!active || !Game || !Game->Mouse) return 0;
    const auto& m = *Game->Mouse;
    const bool over = x - 10 <= m.x && m.x < x + w + 10 && y - BorderY <= m.y && m.y < y + h + BorderY;
    if (!over) {
        MouseOver = 0;
        return 0;
    }
    MouseOver = 1;
    // A press and release within one tick (a tap, a quick click) leaves no button down but a click
    // counted: it sets the value as a held press at that point would.
    if (m.mb == 0 && m.mh == 0) return 0;
    int v;
    if (m.x <= x + Border)
        v = 0;
    else if (m.x >= x + w - Border)
        v = 100;
    else
        v = static_cast<int>(std::floor((m.x - x - Border) / (w - 2 * Border) * 100 + 0.5f));
    SetValue(v);
    return 1;
}

void TSlider::Draw() {
    if (!active) return;
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    if (image && image->image) {
        image->image->Draw(d, x, y, 0);
        if (Focused) {
            // Lit by the keyboard's focus: the bar once more, added.
            d.SetBlend(platform::Blend::Light);
            d.SetAlpha(kFocusBarLight);
            image->image->Draw(d, x, y, 0);
            d.SetAlpha(1);
            d.SetBlend(platform::Blend::Alpha);
        }
    }
    if (DotImage && DotImage->image) {
        DotImage->image->Draw(d, static_cast<float>(DotX), static_cast<float>(DotY), 0);
        if (Focused) {
            // Lit by the keyboard's focus: the knob once more, added.
            d.SetBlend(platform::Blend::Light);
            d.SetAlpha(kFocusLight);
            DotImage->image->Draw(d, static_cast<float>(DotX), static_cast<float>(DotY), 0);
            d.SetAlpha(1);
            d.SetBlend(platform::Blend::Alpha);
        }
    }
}
