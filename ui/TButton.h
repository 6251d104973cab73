#pragma once

#include "gfx/TSprite.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AudioChannel;
}
class TGameImage;
class TGameSound;

// An image button: mouse-over, pressed and disabled images, mouse-over and click sounds, fixed or pulsing
// glows and growing on hover. x, y is the top-left corner (images have their handle there).
class TButton : public TSprite {
public:
    using Channel = std::shared_ptr<platform::AudioChannel>;

    std::shared_ptr<TGameImage> ImageMouseOver;
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    Channel ChannelMouseOver, ChannelClick;
    int MouseOver = 0;
    // The keyboard focus is on the button (see TKeyFocus): drawn as under the pointer.
    int Focused = 0;
    int Clicked = 0;
    std::string Ext = ".png";
    int UseMenuPath = 0;
    int NoSound = 0;
    int Active = 1;
    int AlwaysDraw = 0;
    int OKButton = 0;
    int OKButtonUseSpace = 1;
    // 1 while a keyboard focus reads Enter and Space for the button's menu (it clicks the OK button then).
    int KeysTakenByFocus = 0;
    int Disabled = 0;
    // A disabled button takes no input: no mouse-over, no click, no sound. Set 1 where the disabled picture
    // only marks an option not chosen and the button still answers.
    int ClickDisabled = 0;
    int ClickWhenDown = 0;
    std::shared_ptr<TGameImage> ImageDisabled, ImageMouseClick;
    float MouseClickDuration = 0;
    float MouseClickCounter = 0;
    int Animated = 0;
    int FixedGlowOnMO = 0;
    int FixedGlowOnMOUseMO = 0;
    int AutoGlowOnMO = 0;
    std::function<int()> MouseOverUserFunction;
    float ScaleOnMOMax = 1.0f;
    float ScaleOnMO = 1.0f;
    float ScaleOnMOUpSpeed = 0.03f;
    float ScaleOnMODownSpeed = 0.01f;

    void Init() override;
    void CentreX(float y) override;
    void Draw() override;

    virtual void Load(const std::string& name, const std::string& mouseOverImage,
                      const std::string& mouseOverSound, const std::string& clickSound, int cellWidth,
                      int cellHeight, int frames);
    virtual void LoadImages(const std::string& name, const std::string& mouseOverImage, int cellWidth,
                            int cellHeight, int frames);
    virtual std::string GetPath();
    virtual void LoadDisabled(const std::string& name);
    virtual void LoadMouseClick(const std::string& name, int ms);
    virtual void Precache();
    virtual void Kill();
    virtual void FixedGlowOnMOActivate();
    virtual void SetFixedGlowOnMO(float level, float glowSpeed, int useMouseOverImage);
    virtual void SetAutoGlow(float min, float max, float glowSpeed, int onMouseOver);
    virtual void ManageNoSound();
    virtual void Manage();
    virtual void ManageScaleOnMO();
    virtual int Click();
    virtual void SimulateClick();
    virtual void ClearClick();
    virtual void PlayClick();
    virtual void PlayMouseOver();
    // Whether the button wears its mouse-over look now: under the pointer while the keyboard's highlight
    // is not lit elsewhere (see TKeyFocus::Lit), or holding the keyboard's focus.
    bool ShowsMouseOver() const;

private:
    std::shared_ptr<TGameImage> LoadImage(const std::string& file, int cellWidth, int cellHeight, int frames);
    // The additive glow pass over the image just drawn (the sprite's light pass: tint, base scale, rotation
    // and alpha apply), then the button's alpha again.
    void DrawGlow(const std::shared_ptr<TGameImage>& img);
};
