#pragma once

#include <memory>

class TGameImage;

// The loading progress bar: the bar picture revealed from the left, one step per loaded item.
// Mode 0 draws it over a filled, bordered rectangle; mode 1 over the empty-bar picture; mode 2 alone.
class TLoadingBar {
public:
    int Mode = 0;
    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<TGameImage> EmptyImage;
    std::shared_ptr<TGameImage> FinalImage;
    int x = 0, y = 0;
    int w = 0, h = 0;
    float Position = 0;
    float Steps = 0;
    float StepSize = 0;
    int CurrentStep = 0;
    int Finished = 0;
    int BgR = 50, BgG = 50, BgB = 50;
    int BorderR = 0, BorderG = 0, BorderB = 0;
    int DrawEmptyUnderFinal = 0;

    virtual ~TLoadingBar() = default;

    virtual void Init(const std::shared_ptr<TGameImage>& image, const std::shared_ptr<TGameImage>& emptyImage,
                      const std::shared_ptr<TGameImage>& finalImage);
    virtual void Centre(int py);
    // A bar of no steps (or fewer) is full at once.
    virtual void SetSteps(int steps);
    virtual void SetBackgroundColour(int r, int g, int b);
    virtual void SetBorderColour(int r, int g, int b);
    virtual void Progress();
    virtual int Draw();
};
