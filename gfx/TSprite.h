#pragma once

#include "gfx/TSineCounter.h"

#include <functional>
#include <memory>
#include <string>

class TGameImage;
class TColor;
namespace platform {
class CollisionLayer;
}

// Base of every drawn object: position, speed, image and frame, animation, scale, rotation, alpha, tint,
// drop shadow and an additive glow pass. Every operation calls the others virtually, so a derived type's
// DoDraw, DrawNormal or BoundsCheck changes what Draw, DrawLight and the moves do.
class TSprite {
public:
    std::string name;
    int active = 0;
    int visible = 1;
    float x = 0, y = 0;
    float offx = 0, offy = 0;
    int UseOffset = 0;
    float dx = 0, dy = 0;
    float xspeed = 0, yspeed = 0;
    float speed = 0;
    float ygravity = 0;
    int w = 0, h = 0;
    float w2 = 0, h2 = 0;
    std::shared_ptr<TGameImage> image;
    int RoundCoords = 0;
    int ImageFrame = 0;
    std::shared_ptr<TColor> Color;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int frame = 0;
    int FramesTotal = 1;
    float AnimCounter = 0;
    int AnimLength = 1000;
    int AnimCounterDir = 0;
    int AnimReverse = 0;
    float ScaleX = 1.0f, ScaleY = 1.0f;
    float BaseScaleX = 1.0f, BaseScaleY = 1.0f;
    float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
    float ScaleCounter = 0;
    int ScaleLength = 1000;
    float Rotation = 0;
    float RotationSpeed = 1.0f;
    float RotationCounter = 0;
    int RotationLength = 1000;
    int UseAlpha = 1;
    float Alpha = 1.0f;
    int GlowMode = 0;
    float Glow = 0;
    float GlowSpeed = 0;
    float GlowMin = 0, GlowMax = 1.0f;
    float GlowRange = 1.0f;
    std::shared_ptr<TSineCounter> GlowCounter = std::make_shared<TSineCounter>();
    std::shared_ptr<TGameImage> AlternativeImage;
    std::shared_ptr<TSineCounter> MiscSineCounter;
    float cx = 0, cy = 0;
    std::function<void(TSprite&)> AnimStoppedFunction;
    float ox = 0, oy = 0;

    virtual ~TSprite() = default;

    static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // Loads ImagePath + file + ".png" (not added to the bank); centre puts the sprite mid-screen.
    static std::shared_ptr<TSprite> CreateFromFile(const std::string& file, float x, float y, int centre,
                                                   int flags);
    virtual void Init() {}
    virtual void SetName(const std::string& n);
    virtual void GetSize();
    virtual void SetImage(const std::shared_ptr<TGameImage>& img);
    virtual void Centre();
    virtual void CentreX(float y);
    virtual void StoreCentreCoords();
    virtual void StoreOriginalCoords();
    virtual void ScaleOriginalCoords();
    virtual float Width();
    virtual float Height();
    virtual void MoveLeft();
    virtual void MoveRight();
    virtual void MoveUp();
    virtual void MoveDown();
    virtual void Move();
    virtual void MoveOriginalCoords();
    virtual void MoveForward();
    virtual void Stop();
    virtual void BoundsCheck();
    virtual int OutOfBounds();
    virtual void ClearTransformations();
    virtual void ClearScale();
    virtual void ClearRotation();
    virtual void SetGlow(int mode, float glow, float speed, float min, float max);
    virtual void ManageGlow();
    virtual void SetShadow(int on, float sx, float sy, float alpha);
    virtual void SetPosition(float px, float py);
    virtual void SetScaleXY(float sx, float sy);
    virtual void SetupScale(float xs, float ys, int ms);
    virtual void ManageScale();
    virtual void SetupAnim(int frames, int ms, int counterDir, int reverse, int random);
    virtual void RandomiseAnimPos();
    virtual int ManageAnim();
    virtual int AnimBoundsCheckLower();
    virtual int AnimBoundsCheckUpper();
    virtual void SetupRotation(float rotationSpeed, int ms);
    virtual void ManageRotation();
    virtual void DrawShadow(const std::shared_ptr<TGameImage>& img, int drawFrame, int scrolled);
    virtual void Draw();
    virtual void DoDraw();
    virtual void DrawNormal();
    virtual void DrawRounded();
    virtual void DrawWithOffset();
    virtual int DrawLight(float glow, float r, float g, float b, const std::shared_ptr<TGameImage>& altImage);

    // Registers the frame drawn now, at the whole-pixel position and with the drawn scale and rotation, in
    // an image-collision layer; later queries report the given object.
    void AddToCollisionLayer(platform::CollisionLayer& layer, std::weak_ptr<void> object) const;
    // Whether the frames drawn now of this sprite and the other share at least one solid screen pixel, each
    // at its whole-pixel position and with its drawn scale and rotation.
    bool Touches(const TSprite& other) const;

protected:
    // The frame drawn now and the image it comes from.
    int CurrentFrame() const;
    std::shared_ptr<TGameImage> CurrentImage() const;
    void DrawImageAt(const std::shared_ptr<TGameImage>& img, float px, float py, int drawFrame);
};
