#pragma once

#include <memory>
#include <string>

class TGameImage;
class TMenu;

// A draggable thumb on a track with two optional arrow buttons. Value runs from 0 to ValueMax; the thumb's
// offset along the track (SliderPosition) follows it and the other way round.
class TScrollBar {
public:
    std::shared_ptr<TGameImage> Slider;
    std::shared_ptr<TMenu> Menu;
    int Vertical = 1;
    int Value = 0;
    double ValuePrecise = 0;
    double ValueStep = 1.0;
    int Size = 0;
    double ValueMax = 0;
    int SliderPosition = 0;
    int SliderSelected = 0;
    int SliderOffset = 0;
    float X = 0, Y = 0;
    std::string UpName, DownName;
    int FixedGlowOnMO = 0;
    float SliderGlow = 0;
    float GlowMax = 0.5f;
    float GlowSpeed = 0.02f;
    float Scale = 1.0f;

    virtual ~TScrollBar() = default;

    static std::shared_ptr<TScrollBar> Create(const std::shared_ptr<TGameImage>& thumbImage, int size,
                                              double valueMax, float x, float y, int vertical);
    // Arrow buttons from the menu folder at the two ends of the track; a click moves the value by ValueStep.
    virtual void SetArrows(const std::string& upName, const std::string& downName, int repeatMs);
    virtual void DisableButtons();
    virtual void SliderSetPosition(double v);
    virtual void ValueCalc();
    virtual void ValueRound();
    virtual void Manage();
    virtual void Draw();
    virtual void Kill();

    // Pixels the thumb can travel: the track less the thumb's length along it (never negative).
    int Track() const;

private:
    int ThumbLength() const;
    bool PointerOverThumb() const;
};
