#pragma once

#include <memory>
#include <string>

class TGameImage;
class TSprite;
class TMenu;
class TSlideShow;

// Base of every screen. Screens are created once and entered many times: entering loads and starts one,
// leaving kills what it loaded. A screen never calls another: it names its destination in
// Game->DestinationTScreen and starts a fade-out; the switch happens when the fade-out has finished.
class TScreen : public std::enable_shared_from_this<TScreen> {
public:
    virtual ~TScreen() = default;

    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TMenu> Menu;
    std::string name;
    int StopKill = 0;
    int StopInit = 0;
    std::shared_ptr<TScreen> Destination;

    // Loads Game->ImagePath + file into Image with its handle at the top-left corner.
    virtual void ImageLoad(const std::string& file, int flags);
    // Header becomes a sprite at (x, y) of the centred image Game->ImagePath + file + Ext.
    virtual void HeaderLoad(const std::string& file, float x, float y);
    virtual void PreStart();
    virtual void ResetStops();
    virtual void Load() {}
    virtual void Start();
    virtual void CoreStart();
    virtual void PostFadeIn() {}
    virtual void Kill();
    // Once per logic tick. A screen run inside another object (a dialog) returns 1 when it is done.
    virtual int Logic();
    virtual void Draw();
    virtual int SetEscDestination();
    virtual void SpecificKeys() {}
    // 1 when the program ending on this screen must save the current profile first: the card game
    // screen ("game"), and screens that hold play not yet saved.
    virtual int SaveProfileOnExit() { return name == "game" ? 1 : 0; }
    // The slide show this screen plays while it has not finished; nullptr when none runs.
    virtual const TSlideShow* RunningSlideShow() const { return nullptr; }
};
