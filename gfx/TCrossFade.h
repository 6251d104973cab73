/*
 * Holds the two pictures and their positions for a fade of Image2 in over Image1.
 */
#pragma once

#include <memory>

class TAnimation;
class TGameImage;

// One picture fading in over another.
class TCrossFade {
public:
    std::shared_ptr<TAnimation> Anim;
    std::shared_ptr<TGameImage> Image1, Image2;
    // These are top-left draw positions: X1 and Y1 for Image1, X2 and Y2 for Image2.
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    virtual ~TCrossFade() = default;

    static std::shared_ptr<TCrossFade> Create(const std::shared_ptr<TGameImage>& image1,
                                              const std::shared_ptr<TGameImage>& image2, int lengthMs);
    virtual void Init(const std::shared_ptr<TGameImage>& image1, const std::shared_ptr<TGameImage>& image2,
                      int lengthMs);
    virtual void Manage();
    virtual void Draw();
};
