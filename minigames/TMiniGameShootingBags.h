#pragma once

#include "cards/CardGameRules.h"
#include "minigames/TCashBags.h"
#include "minigames/TGunGame.h"

#include <memory>

// The money-bag shooting gallery: bags drift down through the window, $5 a bag, 30 seconds (40 with the
// spurs).
class TMiniGameShootingBags : public TGunGame {
public:
    static constexpr int kSeconds = 30;
    static constexpr int kSpursSeconds = CardGameRules::kSpursSeconds;

    std::shared_ptr<TCashBags> CashBags = std::make_shared<TCashBags>();

    // A new bag above the window, drifting down.
    virtual void CreateBag();

    std::string GameName() const override { return "shootinggallery"; }

protected:
    TMiniGameLook Look() const override;
    void ClearTargets() override;
    std::string HintText() const override;
    int RunSeconds() const override;
    void SpawnTargets() override;
    int ShootTargets(float x, float y) override;
    void Animate() override;
    void DrawTargets(float alpha) override;
};
