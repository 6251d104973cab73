#pragma once

#include <functional>
#include <memory>
#include <string>

class TGameImage;
class TTransitionEffect;

// One full-screen picture of a slide show with an in, hold and out stage (any may be missing).
class TSlide {
public:
    std::string name;
    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<TTransitionEffect> InEffect, HoldEffect, OutEffect;
    std::shared_ptr<TTransitionEffect> CurrentEffect;
    float Counter = 0;
    float x = 0, y = 0;
    float ox = 0, oy = 0;
    float scale = 1.0f;
    int Centred = 1;
    std::shared_ptr<TSlide> LastSlide;
    // Returns non-zero to let the slide move this tick.
    std::function<int(TSlide&)> UserManage;
    // Drawn after the picture.
    std::function<void(TSlide&)> UserDraw;

    virtual ~TSlide() = default;

    // A missing picture file is the fatal image error. The name argument is not stored.
    static std::shared_ptr<TSlide> Create(const std::string& file, int flags, int centred,
                                          std::shared_ptr<TTransitionEffect> in,
                                          std::shared_ptr<TTransitionEffect> hold,
                                          std::shared_ptr<TTransitionEffect> out, const std::string& name);
    virtual void CentreCoords();
    virtual void Kill();
    virtual void StoreOriginalCoords();
    // One tick; 1 when the slide has finished its last stage.
    virtual int Manage();
    virtual void Draw();
    virtual void DrawMask(float size);

    // 0 in, 1 hold, 2 out, 3 finished.
    int Stage() const { return stage_; }

private:
    void MoveAndZoom(const TTransitionEffect& e);
    void EnterStage(int from);
    int stage_ = 0;
};
