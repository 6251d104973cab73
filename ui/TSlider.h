#pragma once

#include "gfx/TSprite.h"

#include <memory>
#include <string>

class TGameImage;

// A horizontal 0..100 control: a bar image with a dot drawn at the value. Holding a mouse button over the
// bar, or a click on it, sets the value from the pointer.
class TSlider : public TSprite {
public:
    std::string Ext = ".png";
    std::shared_ptr<TGameImage> DotImage;
    int DotX = 0, DotY = 0;
    int MouseOver = 0;
    // The keyboard focus is on the slider: its knob is drawn lit.
    int Focused = 0;
    int Value = 0;
    int Border = 0;
    int BorderY = 5;

    void Init() override;
    void Draw() override;

    static std::shared_ptr<TSlider> CreateSpecial(const std::string& barImage, const std::string& dotImage,
                                                  float x, float y, int border, const std::string& name,
                                                  int borderY);
    virtual void Load(const std::string& barImage, const std::string& dotImage, const std::string& name);
    // Both images from the image folder, handles at the top-left corner; a missing file is fatal.
    virtual void LoadImages(const std::string& bar, const std::string& dot);
    virtual void SetValue(int v);
    // Returns 1 when the value was set from the pointer this tick.
    virtual int Manage();
};
