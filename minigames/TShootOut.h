#pragma once

#include "minigames/TGunGame.h"
#include "minigames/TdustrunnerList.h"

#include <memory>

// The shoot out: one figure at a time steps out at a random place along the street, stands for half a
// second to two seconds and turns away again; $5 a hit, and a hit brings the next figure at once. Fifteen
// seconds on the clock.
class TShootOut : public TGunGame {
public:
    static constexpr int kSeconds = 15;
    static constexpr int kFigures = 4;

    std::shared_ptr<TdustrunnerList> dustrunnerList = std::make_shared<TdustrunnerList>();

    // The next figure: one of the four pictures, at a random place in the window, standing on the street.
    virtual void creatDustrunner();

    std::string GameName() const override { return "shootout"; }

protected:
    TMiniGameLook Look() const override;
    void ClearTargets() override;
    void StartRun() override;
    std::string HintText() const override;
    int RunSeconds() const override { return kSeconds; }
    int ShootTargets(float x, float y) override;
    void Animate() override;
    void DrawTargets(float alpha) override;

private:
    // A figure whenever none is on show (the last one shot or closed).
    void KeepOneFigure();
};
