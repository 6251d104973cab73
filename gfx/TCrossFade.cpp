/*
 * Draws Image1 solid and Image2 over it at an alpha that rises with the animation, so Image2 fades
 * in over lengthMs.
 */
#include "gfx/TCrossFade.h"

#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Platform.h"

std::shared_ptr<TCrossFade> TCrossFade::Create(const std::shared_ptr<TGameImage>& image1,
                                               const std::shared_ptr<TGameImage>& image2, int lengthMs) {
    auto c = std::make_shared<TCrossFade>();
    c->Init(image1, image2, lengthMs);
    return c;
}

void TCrossFade::Init(const std::shared_ptr<TGameImage>& image1, const std::shared_ptr<TGameImage>& image2,
                      int lengthMs) {
    Image1 = image1;
    Image2 = image2;
    Anim = TAnimation::Create(lengthMs, 0, 0, 0);
    Anim->Start();
}

void TCrossFade::Manage() {
    if (Anim) Anim->Manage();
}

void TCrossFade::Draw() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Solid);
    if (Image1 && Image1->image) Image1->image->Draw(d, X1, Y1, 0);
    d.SetBlend(platform::Blend::Alpha);
    // The forward animation's ratio falls from 1 to 0, so this alpha rises from 0 to 1. Once the
    // animation finishes, it is inactive with Counter 0, which leaves Image2 fully shown.
    d.SetAlpha(Anim ? Anim->GetRatioInv() : 1.0f);
    if (Image2 && Image2->image) Image2->image->Draw(d, X2, Y2, 0);
    d.SetAlpha(1.0f);
}
