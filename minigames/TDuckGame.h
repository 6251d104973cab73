#pragma once

#include "minigames/TDuckList.h"
#include "minigames/TGunGame.h"

#include <array>
#include <memory>

class TSprite;

// The duck shoot: three rows of five ducks swim through the window behind rows of waves, $10 a duck, ten
// seconds on the clock. Shooting every duck does not end the run; the clock does.
class TDuckGame : public TGunGame {
public:
    static constexpr int kSeconds = 10;
    static constexpr int kWarnSeconds = 5;
    static constexpr int kDucksPerRow = 5;

    std::shared_ptr<TDuckList> DuckList1 = std::make_shared<TDuckList>();
    std::shared_ptr<TDuckList> DuckList2 = std::make_shared<TDuckList>();
    std::shared_ptr<TDuckList> DuckList3 = std::make_shared<TDuckList>();
    // The waves in front of rows 1, 2 and 3.
    std::shared_ptr<TSprite> wave1, wave2, wave3;

    // The fifteen ducks of a run.
    virtual void CreateAllDucks();
    // Five ducks in a row at y, swimming at speed (negative: to the left) times 0.2 pixel per tick.
    virtual void CreateDucks(TDuckList& list, float y, float speed);

    std::string GameName() const override { return "duckshoot"; }

protected:
    TMiniGameLook Look() const override;
    void LoadGame() override;
    void KillGame() override;
    void ClearTargets() override;
    void StartRun() override;
    std::string HintText() const override;
    int RunSeconds() const override { return kSeconds; }
    int WarnSeconds() const override { return kWarnSeconds; }
    int ShootTargets(float x, float y) override;
    void Animate() override;
    void DrawTargets(float alpha) override;

private:
    // The rows back to front, each with the wave in front of it.
    std::array<std::pair<TDuckList*, TSprite*>, 3> Rows() const;
};
