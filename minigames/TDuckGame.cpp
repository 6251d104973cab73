/*
 * Runs the duck shoot on top of TGunGame with three rows, each a TDuckList paired with the wave
 * sprite in front of it by Rows. StartRun fills each row with five ducks at the height and speed
 * given in kRows. Shooting, animating and drawing all walk the rows back to front. Each list is
 * drawn and then its wave, so the wave hides the lower half of its ducks and the next row covers
 * the one behind it.
 */
#include "minigames/TDuckGame.h"

#include "app/DrawHelpers.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "platform/Platform.h"

namespace {
// The rows: their water line and their speed (times kSpeedStep pixels per tick; negative swims left).
struct RowPlan {
    float y, speed;
};
// Speeds in pixels per tick: the first row 2 * 0.2 = 0.4 to the right, the second 0.2 to the left,
// the third 0.2 to the right.
constexpr RowPlan kRows[] = {{261, 2}, {305, -1}, {345, 1}};
constexpr float kSpeedStep = 0.2f;
// The first duck of a row and the distance to the next.
constexpr float kFirstDuckX = 78, kDuckGap = 117;
// The waves in front of the rows.
constexpr float kWaveX = 351, kWave1Y = 293, kWave2Y = 339, kWave3Y = 377;
// The window the ducks are seen through.
constexpr float kClipX = 172, kClipY = 140, kClipW = 461, kClipH = 320;
} // namespace

TMiniGameLook TDuckGame::Look() const {
    return TMiniGameLook{.header = "duckShoot/duckShootText",
                         .background = "duckShoot/duckShootBG.jpg",
                         .menuY = 485,
                         .menuGap = 10,
                         .button = "reload"};
}

void TDuckGame::LoadGame() {
    TGunGame::LoadGame();
    wave1 = TSprite::Create(ImageBank->Find("wave"), kWaveX, kWave1Y);
    wave2 = TSprite::Create(ImageBank->Find("waveL"), kWaveX, kWave2Y);
    wave3 = TSprite::Create(ImageBank->Find("wave"), kWaveX, kWave3Y);
}

void TDuckGame::KillGame() {
    TGunGame::KillGame();
    wave1.reset();
    wave2.reset();
    wave3.reset();
}

std::array<std::pair<TDuckList*, TSprite*>, 3> TDuckGame::Rows() const {
    // Raw pointers into the members; the wave pointers are null outside LoadGame to KillGame.
    return {{{DuckList1.get(), wave1.get()}, {DuckList2.get(), wave2.get()}, {DuckList3.get(), wave3.get()}}};
}

void TDuckGame::ClearTargets() {
    // Only the lists are cleared; the waves stay until KillGame.
    for (auto [list, wave] : Rows())
        list->Kill();
}

void TDuckGame::StartRun() {
    TGunGame::StartRun();
    CreateAllDucks();
}

void TDuckGame::CreateAllDucks() {
    auto rows = Rows();
    // The same i indexes Rows and kRows, so their orders must match: DuckList1 gets y 261 and
    // speed 2.
    for (size_t i = 0; i < rows.size(); i++)
        CreateDucks(*rows[i].first, kRows[i].y, kRows[i].speed);
}

void TDuckGame::CreateDucks(TDuckList& list, float y, float speed) {
    // Rows swimming left use the mirrored picture.
    auto image = ImageBank->Find(speed < 0 ? "DuckL" : "Duck");
    for (int i = 0; i < kDucksPerRow; i++)
        list.AddNew(kFirstDuckX + kDuckGap * i, y, image)->dx = speed * kSpeedStep;
}

std::string TDuckGame::HintText() const {
    return std::to_string(time) +
           " seconds is all you have to shoot all the ducks. The more ducks you get, the more money you "
           "earn! Remember to reload your gun after six shots, by clicking on the RELOAD button!";
}

int TDuckGame::ShootTargets(float x, float y) {
    int won = 0;
    // Every row is tried, none stops the others, and the rows' returns are summed.
    for (auto [list, wave] : Rows())
        won += list->ShootAt(x, y);
    return won;
}

void TDuckGame::Animate() {
    // The ducks move before the base animation runs.
    for (auto [list, wave] : Rows())
        list->Manage();
    TGunGame::Animate();
}

void TDuckGame::DrawTargets(float alpha) {
    platform::Services().display().SetAlpha(alpha);
    for (auto [list, wave] : Rows()) {
        list->DrawClip(kClipX, kClipY, kClipW, kClipH);
        // The wave is checked for null, since the wave sprites exist only between LoadGame and
        // KillGame; x - w2 and y - h2 give its top-left corner from its centre.
        if (wave)
            DrawImageClipped(wave->image, wave->x - wave->w2, wave->y - wave->h2, kClipX, kClipY, kClipW,
                             kClipH, 0, 0);
    }
}
