/*
 * Moves, animates and draws a sprite. Moves, animation, scale, rotation and glow each advance by
 * LogicDelta when their Move or Manage method is called, so the caller drives them once per logic
 * tick; the Setup methods turn milliseconds into tick counts through Game->CalcAnimLength. Drawing
 * runs Draw, then DoDraw, then DrawNormal or DrawRounded, which call DrawShadow and DrawImageAt.
 * DoDraw sets the display's scale, rotation, alpha and tint first and resets them afterwards,
 * because that display state is shared by everything drawn next. The collision helpers place the
 * same frame and image as drawing does, at the same scale and rotation.
 */
#include "gfx/TSprite.h"

#include "app/Globals.h"
#include "app/IniHelpers.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "platform/CollisionLayer.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <cmath>

namespace {
// Rotation is held in degrees; the standard maths functions need radians.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Every drawing call goes through the one display of the platform services.
platform::Display& Gfx() {
    return platform::Services().display();
}
} // namespace

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto s = std::make_shared<TSprite>();
    s->SetImage(image);
    s->x = x;
    s->y = y;
    return s;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, float x, float y, int centre,
                                                 int flags) {
    // The image is loaded from the game's image folder; the sprite's size fields come from it
    // through SetImage.
    auto img = TGameImage::Create(Game->ImagePath + file + ".png", flags, 1);
    auto s = Create(img, x, y);
    // This only moves the sprite to mid-screen with integer halves, for example 800x600 gives
    // 400,300; unlike Centre it does not mid-handle the image.
    if (centre) s->SetPosition(static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    return s;
}

void TSprite::SetName(const std::string& n) {
    // Names are kept upper-case, so lookups by name do not depend on letter case.
    name = UpperCase(n);
}

void TSprite::GetSize() {
    // With no image the old size fields are kept.
    if (!image) return;
    w = image->w;
    h = image->h;
    w2 = image->w2;
    h2 = image->h2;
}

void TSprite::SetImage(const std::shared_ptr<TGameImage>& img) {
    image = img;
    GetSize();
}

void TSprite::Centre() {
    // Integer division: a height of 601 gives 300.
    CentreX(static_cast<float>(ScreenHeight / 2));
}

void TSprite::CentreX(float py) {
    // Mid-handling makes x,y the image centre, so the sprite is centred on the screen rather than
    // starting there.
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = py;
}

void TSprite::StoreCentreCoords() {
    cx = x;
    cy = y;
}

void TSprite::StoreOriginalCoords() {
    ox = x;
    oy = y;
}

void TSprite::ScaleOriginalCoords() {
    // Rebuilds the position from the stored unscaled coordinates, so scaling twice does not
    // compound.
    x = ox * BaseScaleX;
    y = oy * BaseScaleY;
}

float TSprite::Width() {
    return w * ScaleX;
}

float TSprite::Height() {
    return h * ScaleY;
}

void TSprite::MoveLeft() {
    // Speed is per tick, so scaling by LogicDelta keeps motion the same at any logic rate;
    // BoundsCheck then keeps the sprite on screen.
    x -= xspeed * LogicDelta;
    BoundsCheck();
}

void TSprite::MoveRight() {
    x += xspeed * LogicDelta;
    BoundsCheck();
}

void TSprite::MoveUp() {
    y -= yspeed * LogicDelta;
    BoundsCheck();
}

void TSprite::MoveDown() {
    y += yspeed * LogicDelta;
    BoundsCheck();
}

void TSprite::Move() {
    x += dx * LogicDelta;
    y += dy * LogicDelta;
    // Gravity only ever adds downward speed and is applied after the move, so it shows from the
    // next tick.
    if (ygravity > 0) dy += ygravity * LogicDelta;
}

void TSprite::MoveOriginalCoords() {
    ox += dx * LogicDelta;
    oy += dy * LogicDelta;
    if (ygravity > 0) dy += ygravity * LogicDelta;
}

// Rotation 0 moves toward negative y and 90 degrees toward positive x: with speed 2 at 90 degrees,
// dx is 2 and dy about 0.
void TSprite::MoveForward() {
    dx = static_cast<float>(std::sin(Rotation * kDegToRad) * speed);
    dy = static_cast<float>(-std::cos(Rotation * kDegToRad) * speed);
    Move();
}

void TSprite::Stop() {
    dx = 0;
    dy = 0;
}

void TSprite::BoundsCheck() {
    float sw = static_cast<float>(ScreenWidth), sh = static_cast<float>(ScreenHeight);
    // The half sizes are the margins, which assumes a mid-handled image; x is clamped to [w2,
    // ScreenWidth - w2], and y likewise with h2.
    if (x < w2)
        x = w2;
    else if (x > sw - w2)
        x = sw - w2;
    if (y < h2)
        y = h2;
    else if (y > sh - h2)
        y = sh - h2;
}

int TSprite::OutOfBounds() {
    if (!image) return 0;
    float sw = static_cast<float>(ScreenWidth), sh = static_cast<float>(ScreenHeight);
    // A mid-handled sprite counts as off screen only once its centre is more than half its size
    // beyond an edge; a top-left-handled one once its corner passes the width or height beyond the
    // left or top, or any way past the right or bottom edge.
    if (image->midhandled) return (x < -w2 || x > sw + w2 || y < -h2 || y > sh + h2) ? 1 : 0;
    return (x < -w || x > sw || y < -h || y > sh) ? 1 : 0;
}

void TSprite::ClearTransformations() {
    ClearScale();
    ClearRotation();
}

void TSprite::ClearScale() {
    ScaleX = 1.0f;
    ScaleY = 1.0f;
}

void TSprite::ClearRotation() {
    Rotation = 0;
}

void TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = min;
    GlowMax = max;
    GlowRange = max - min;
    // Only mode 3 uses the counter: it runs from 0 to 360 at glowSpeed and is rebuilt if absent.
    if (mode == 3) {
        if (!GlowCounter) GlowCounter = std::make_shared<TSineCounter>();
        GlowCounter->Init(0, 360, glowSpeed);
    }
}

void TSprite::ManageGlow() {
    // Mode 2 fades Glow down to 0 and stops there; mode 3 swings between GlowMin and GlowMax.
    if (GlowMode == 2) {
        if (Glow > 0) {
            Glow -= GlowSpeed * LogicDelta;
            if (Glow < 0) Glow = 0;
        }
    } else if (GlowMode == 3 && GlowCounter) {
        GlowCounter->Manage();
        // The absolute ratio keeps the glow within range: with min 0.2, max 1 and ratio -0.5, Glow
        // is 0.2 + 0.8 * 0.5 = 0.6.
        Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
    }
}

void TSprite::SetShadow(int on, float sx, float sy, float alpha) {
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
}

void TSprite::SetPosition(float px, float py) {
    x = px;
    y = py;
}

void TSprite::SetScaleXY(float sx, float sy) {
    ScaleX = sx;
    // A zero y scale means the same scale as x.
    ScaleY = sy == 0 ? sx : sy;
}

void TSprite::SetupScale(float xs, float ys, int ms) {
    ScaleXSpeed = xs;
    ScaleYSpeed = ys;
    ScaleLength = static_cast<int>(Game->CalcAnimLength(ms));
    // ScaleCounter counts the ticks left; ManageScale grows the scale only while it is above zero.
    ScaleCounter = static_cast<float>(ScaleLength);
}

void TSprite::ManageScale() {
    if (ScaleCounter <= 0) return;
    ScaleCounter -= 1.0f * LogicDelta;
    ScaleX += ScaleXSpeed * LogicDelta;
    ScaleY += ScaleYSpeed * LogicDelta;
}

void TSprite::SetupAnim(int frames, int ms, int counterDir, int reverse, int random) {
    frame = 0;
    FramesTotal = frames;
    AnimLength = static_cast<int>(Game->CalcAnimLength(ms));
    AnimCounterDir = counterDir;
    AnimReverse = reverse;
    // Each start value keeps the counter moving away from its wrap point: rising starts at 0 or
    // counts up from 0.1, falling starts at AnimLength.
    if (random) {
        RandomiseAnimPos();
    } else if (counterDir == 1) {
        AnimCounter = reverse ? static_cast<float>(AnimLength) : 0.0f;
    } else {
        AnimCounter = reverse ? 0.1f : static_cast<float>(AnimLength);
    }
}

void TSprite::RandomiseAnimPos() {
    // The 0.1 floor keeps AnimCounter above 0, so CurrentFrame takes the frame from the animation
    // and not from ImageFrame.
    AnimCounter = static_cast<float>(platform::Rng().Real(0.1, AnimLength));
}

int TSprite::ManageAnim() {
    // Reverse flips the counter's direction: a counter meant to rise falls, and one meant to fall
    // rises.
    bool rising = (AnimCounterDir == 1 && AnimReverse == 0) || (AnimCounterDir == 0 && AnimReverse != 0);
    int wrapped;
    if (rising) {
        AnimCounter += LogicDelta;
        wrapped = AnimBoundsCheckUpper();
    } else {
        AnimCounter -= LogicDelta;
        wrapped = AnimBoundsCheckLower();
    }
    frame = AnimFrame(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
    return wrapped;
}

int TSprite::AnimBoundsCheckUpper() {
    if (AnimCounter < AnimLength) return 0;
    // Subtracting the length keeps the overshoot: length 30 and counter 31.5 give 1.5. The
    // callback runs on every wrap, not only once.
    AnimCounter -= AnimLength;
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
    return 1;
}

int TSprite::AnimBoundsCheckLower() {
    if (AnimCounter > 0) return 0;
    // Adding the length keeps the overshoot: length 30 and counter -0.5 give 29.5.
    AnimCounter += AnimLength;
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
    return 1;
}

void TSprite::SetupRotation(float rotationSpeed, int ms) {
    RotationSpeed = rotationSpeed;
    RotationLength = static_cast<int>(Game->CalcAnimLength(ms));
    // As with scale, the rotation only turns while RotationCounter, in ticks, stays above zero.
    RotationCounter = static_cast<float>(RotationLength);
}

void TSprite::ManageRotation() {
    if (RotationCounter <= 0) return;
    RotationCounter -= 1.0f * LogicDelta;
    Rotation += RotationSpeed * LogicDelta;
}

int TSprite::CurrentFrame() const {
    // A counter of 0 or less means no running animation, so the fixed ImageFrame is drawn.
    if (AnimCounter > 0)
        return AnimFrame(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
    return ImageFrame;
}

std::shared_ptr<TGameImage> TSprite::CurrentImage() const {
    // DrawLight sets AlternativeImage for one pass, so that pass draws a different picture in the
    // sprite's place.
    return AlternativeImage ? AlternativeImage : image;
}

void TSprite::DrawImageAt(const std::shared_ptr<TGameImage>& img, float px, float py, int drawFrame) {
    if (img && img->image) img->image->Draw(Gfx(), px, py, drawFrame);
}

void TSprite::DrawShadow(const std::shared_ptr<TGameImage>& img, int drawFrame, int scrolled) {
    if (!Shadow) return;
    auto& d = Gfx();
    int r = 255, g = 255, b = 255;
    // The current colour is read back so it can be put back after the black shadow is drawn.
    d.GetColor(r, g, b);
    d.SetColor(0, 0, 0);
    // The shadow's alpha is scaled by the sprite's own, so a half-faded sprite casts a half-faded
    // shadow.
    d.SetAlpha(ShadowAlpha * Alpha);
    float px = x + ShadowX, py = y + ShadowY;
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    // Only DrawWithOffset asks for scrolled coordinates, to match the sprite it draws in scrolled
    // world space.
    if (scrolled) {
        px -= Game->ScrollX;
        py -= Game->ScrollY;
    }
    DrawImageAt(img, px, py, drawFrame);
    // The sprite's tint, if any, is restored in place of the colour saved above.
    if (Color)
        Color->ApplyNoAlpha();
    else
        d.SetColor(r, g, b);
    d.SetAlpha(Alpha);
}

void TSprite::Draw() {
    DoDraw();
    // The glow pass draws the sprite again additively, on top of the normal draw.
    if (GlowMode > 0) DrawLight(Glow, 1.0f, 1.0f, 1.0f, nullptr);
}

void TSprite::DoDraw() {
    if (!visible) return;
    auto& d = Gfx();
    // The base scale and the sprite's own scale multiply: a base of 2 and a ScaleX of 0.5 draw at
    // 1.
    d.SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    d.SetRotation(Rotation);
    if (UseAlpha) d.SetAlpha(Alpha);
    if (Color) Color->ApplyNoAlpha();
    if (RoundCoords)
        DrawRounded();
    else
        DrawNormal();
    // The display state is reset so the next thing drawn is not scaled, rotated or tinted by this
    // sprite.
    d.SetScale(1, 1);
    d.SetRotation(0);
    if (UseAlpha) d.SetAlpha(1.0f);
    if (Color) d.SetColor(255, 255, 255);
}

void TSprite::DrawNormal() {
    int f = CurrentFrame();
    auto img = CurrentImage();
    DrawShadow(img, f, 0);
    if (UseOffset)
        DrawImageAt(img, x + offx, y + offy, f);
    else
        DrawImageAt(img, x, y, f);
}

void TSprite::DrawRounded() {
    int f = CurrentFrame();
    auto img = CurrentImage();
    DrawShadow(img, f, 0);
    if (UseOffset)
        DrawImageAt(img, std::floor(x + offx + 0.5f), std::floor(y + offy + 0.5f), f);
    else
        DrawImageAt(img, std::floor(x + 0.5f), std::floor(y + 0.5f), f);
}

void TSprite::DrawWithOffset() {
    auto& d = Gfx();
    d.SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    d.SetRotation(Rotation);
    if (UseAlpha) d.SetAlpha(Alpha);
    int f = CurrentFrame();
    auto img = CurrentImage();
    DrawShadow(img, f, 1);
    // The position is taken relative to the game's scroll; this path neither checks visible nor
    // applies Color.
    float px = x - Game->ScrollX, py = y - Game->ScrollY;
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    DrawImageAt(img, px, py, f);
    d.SetScale(1, 1);
    d.SetRotation(0);
    if (UseAlpha) d.SetAlpha(1.0f);
}

int TSprite::DrawLight(float glow, float r, float g, float b, const std::shared_ptr<TGameImage>& altImage) {
    if (!visible) return 0;
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Light);
    // The glow sets the light colour: a glow of 0.5 in white gives 127,127,127.
    d.SetColor(static_cast<int>(glow * 255 * r), static_cast<int>(glow * 255 * g),
               static_cast<int>(glow * 255 * b));
    AlternativeImage = altImage;
    // DoDraw is reached virtually, so a derived type's drawing takes part in the light pass too;
    // AlternativeImage is left empty afterwards.
    DoDraw();
    AlternativeImage.reset();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(255, 255, 255);
    return 1;
}

void TSprite::AddToCollisionLayer(platform::CollisionLayer& layer, std::weak_ptr<void> object) const {
    auto img = CurrentImage();
    if (!img || !img->image) return;
    // Truncation goes toward zero, so -3.7 becomes -3; Touches places sprites the same way.
    layer.AddImage(img->image, CurrentFrame(), std::trunc(x), std::trunc(y), std::move(object),
                   BaseScaleX * ScaleX, BaseScaleY * ScaleY, Rotation);
}

bool TSprite::Touches(const TSprite& other) const {
    auto mine = CurrentImage(), theirs = other.CurrentImage();
    // A sprite without a drawable image or without a mask never touches anything.
    if (!mine || !mine->image || !theirs || !theirs->image) return false;
    auto a = platform::CollisionMask::ForImage(mine->image, CurrentFrame());
    auto b = platform::CollisionMask::ForImage(theirs->image, other.CurrentFrame());
    if (!a || !b) return false;
    return platform::CollisionMask::Overlap(
        *a,
        platform::CollisionMask::PlaceImage(*mine->image, std::trunc(x), std::trunc(y), BaseScaleX * ScaleX,
                                            BaseScaleY * ScaleY, Rotation),
        *b,
        platform::CollisionMask::PlaceImage(*theirs->image, std::trunc(other.x), std::trunc(other.y),
                                            other.BaseScaleX * other.ScaleX, other.BaseScaleY * other.ScaleY,
                                            other.Rotation));
}
