#pragma once

#include "minigames/TCanList.h"
#include "minigames/TGunGame.h"

#include <memory>

class TGameSound;

// The tin can range: four cans hang above the window and, one after the other, start to fall; every hit
// throws a can up again and pays $5. Thirty seconds on the clock; the run ends early, with "endSound",
// once every can has fallen out of the window. The rifle throws the cans up faster.
class TCanGame : public TGunGame {
public:
    static constexpr int kSeconds = 30;
    static constexpr int kCans = 4;
    static constexpr int kKeepUp = -2, kRifleKeepUp = -3;

    std::shared_ptr<TCanList> CanList = std::make_shared<TCanList>();
    std::shared_ptr<TGameSound> SoundExplode; // "CanDrop": a can falls out of the window
    int keepUpValue = kKeepUp;                // the vertical speed a hit gives a can; negative is up

    virtual void CreateAllCans();
    // The four cans over the window, each waiting 1000 ms longer than the one before it to fall.
    virtual void CreateCans(TCanList& list);

    std::string GameName() const override { return "tincan"; }

protected:
    TMiniGameLook Look() const override;
    void LoadGame() override;
    void KillGame() override;
    void ClearTargets() override;
    void StartRun() override;
    std::string HintText() const override;
    int RunSeconds() const override { return kSeconds; }
    int ShootTargets(float x, float y) override;
    // The shot, then the early end once no can is left.
    void Play() override;
    void Animate() override;
    void DrawTargets(float alpha) override;
};
