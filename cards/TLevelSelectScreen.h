#pragma once

#include "app/TAccuratePoint.h"
#include "app/TScreen.h"
#include "gfx/TSineCounter.h"

#include <memory>
#include <string>
#include <vector>

class TAnimation;
class TGameImage;
class TGameSound;
class TSprite;

// The stage map: a 937 x 937 picture of the territory (four tiles) with one marker per stage, scrolled by
// holding the pointer near a screen edge. The player picks any open stage; the current stage carries a
// spinning badge, locked stages a padlock and passed ones an open lock. Entering zooms from the whole map
// in to the current stage; a choice zooms in on the chosen stage (twice the size) and then the round
// starts. Choosing the current stage carries on with its round, another open stage starts at round 1, a
// locked stage only plays "invalid".
//
// The player record is GameScreen->Player, prepared by whoever leads here (the stage screens, the title's
// play, the harness).
class TLevelSelectScreen : public TScreen {
public:
    // A rectangle: left, top, width, height.
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool Overlaps(const Rect& o) const {
            return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
        }
    };

    // The map's size and the size of one tile's offset in it.
    static constexpr int kMapSize = 937;
    static constexpr int kTileOffset = 468;
    // Edge scrolling starts this close to a screen edge and moves at most this fast per tick.
    static constexpr float kEdgeZone = 80;
    static constexpr float kEdgeSpeed = 2;

    // Map offset: ScrollX in 800 - 937 .. 0, ScrollY in 600 - 937 .. 0 (outside a zoom).
    float ScrollX = 0, ScrollY = 0;
    std::shared_ptr<TGameImage> Cursor, CursorMO; // stage marker, and the marker under the pointer
    std::shared_ptr<TGameImage> CurrentLevel;     // the badge spinning on the current stage
    std::shared_ptr<TGameImage> Locked, Unlocked; // over a stage not yet open, and over a passed one
    std::shared_ptr<TGameSound> ZoomInSound, Invalid, ZoomOut;
    TSineCounter Glow;                                   // pulse of the markers
    std::shared_ptr<TAnimation> Zoom;                    // 500 ms zoom
    int ZoomIn = 1;                                      // 1: the zoom at entry; 0: the zoom after a choice
    float Angle = 0;                                     // badge rotation in degrees, below 360
    int MOIndex = -1;                                    // the marker under the pointer (stage - 1), -1 none
    int ClickedIndex = -1;                               // the chosen stage - 1, -1 before a choice
    int KeyIndex = -1;                                   // the marker the keyboard's focus is on, -1 none
    float Scale = 1;                                     // zoom offset: the map is drawn at 1 - Scale
    int LastX = 0, LastY = 0;                            // scroll position when the choice was made
    std::shared_ptr<TSprite> part1, part2, part3, part4; // the map tiles
    std::vector<TAccuratePoint> Coords;                  // map position of each stage (index stage - 1)
    // Where each stage's label "Stage N" stands on the map (index stage - 1): under its marker, or, where
    // that would cover another marker or label, right of it, left of it or above it.
    std::vector<Rect> Labels;

    // Where the "store" button leads (the store returns here). Until it is set the button is not shown.
    std::shared_ptr<TScreen> StoreScreen;

    void Load() override;
    void Start() override;
    void PostFadeIn() override;
    int Logic() override;
    void Draw() override;
    void Kill() override;
    // Escape leads to the title screen.
    int SetEscDestination() override;

    virtual void FillCoords();
    virtual void CreateCoords();
    virtual void KillCoords();
    // The zoom offset from the zoom's progress (its end when final is set).
    virtual float CalcScale(int final);
    // Chooses a stage (1 to 10): zoom in on it, then play it.
    virtual void LevelSelected(int stage);
    // The scroll position while a zoom runs.
    virtual void CalcScrollCoords();

    // The scale the map is drawn at now.
    float MapScale() const { return 1 - Scale; }
    // The state of a stage's marker: "locked", "open" (the newest open stage), "passed" or "current".
    std::string MarkerState(int stage) const;
    // The centre of a stage's marker on the screen now.
    void MarkerScreenPosition(int stage, float& x, float& y) const;
    // Whether a stage's marker wears its chosen look ("yellowsquare"): the keyboard's highlight is on it, or
    // the pointer is while the keyboard's highlight is not lit.
    bool MarkerLit(int stage) const;
    // A stage's marker and its label on the screen now (outside a zoom).
    Rect MarkerScreenRect(int stage) const;
    Rect LabelScreenRect(int stage) const;
    // Places the labels (the markers' places and the font are known).
    virtual void PlaceLabels();

private:
    // The current stage held to the stages that exist (1 to the number of stages).
    int CurrentStage() const;
    // The newest open stage, and whether a stage is locked (later than that, and not the current one).
    int NewestStage() const;
    bool IsLocked(int stage) const;
    // The map position of a stage (held to the stages that exist).
    const TAccuratePoint& StagePoint(int stage) const;
    // Keeps the scroll position inside the map.
    void ClampScroll();
    void DrawMarkers();
    void DrawMarker(int stage, float px, float py);
    // The keyboard's way: the open stages' markers, then the buttons; it starts on "play".
    void AddKeyFocus();
    // Scrolls the map so that the stage's marker is in view.
    void ScrollToMarker(int stage);
    // The title screen, where "menu" and Escape lead.
    std::shared_ptr<TScreen> TitleDestination() const;
};

// The level select screen.
extern std::shared_ptr<TLevelSelectScreen> LevelSelectScreen;
