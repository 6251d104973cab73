/*
 * Creates, animates, draws and removes one bullet sprite, which TBulletList creates and walks each
 * tick and frame. Manage counts the light down and runs the sprite's move, scale, rotation and
 * glow steps. Draw adds a shadow, the glow and, while the bullet rests, its number. Kill unlinks
 * the bullet from its list.
 */
#include "cards/TBullet.h"

#include "app/Globals.h"
#include "cards/TBulletList.h"
#include "gfx/TGameImage.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

#include <string>

std::shared_ptr<TBullet> TBullet::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto b = std::make_shared<TBullet>();
    b->SetImage(image);
    b->x = x;
    b->y = y;
    b->GlowMode = 0;
    return b;
}

void TBullet::Manage() {
    // The light counter runs down by the logic delta, so it may end slightly below zero.
    if (LightCounter > 0) LightCounter -= LogicDelta;
    Move();
    ManageScale();
    ManageRotation();
    ManageGlow();
}

void TBullet::Draw() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    // Its shadow lies right under it; the glow uses the bullet's own picture.
    SetShadow(1, 0, 0, ShadowAlpha);
    DoDraw();
    if (Glow > 0) DrawLight(Glow, 1.0f, 1.0f, 1.0f, image);
    // The number shows while the bullet rests.
    if (dy == 0 && BitmapFontOldTown) {
        d.SetAlpha(Alpha);
        BitmapFontOldTown->DrawAlignedWithShadow(std::to_string(value + 1), x, y, 0, 0, 0);
        d.SetAlpha(1);
    }
}

void TBullet::Kill() {
    // If the list is already gone, nothing is removed. Resetting the link makes a second Kill do
    // nothing.
    if (auto list = Bullets.lock()) list->Remove(this);
    Bullets.reset();
}
