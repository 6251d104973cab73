#pragma once

#include "app/TScreen.h"

#include <functional>
#include <memory>
#include <string>

class TGameImage;
class TLoadingBar;
class TButton;

// The screen shown while the shared assets load: a background, a caption and a progress bar that the
// asset loader advances through Game->MoveBar() after every item. When the bar is full the screen fades
// out to its Destination.
class TLoadingScreen : public TScreen {
public:
    std::shared_ptr<TLoadingBar> LoadingBar;
    std::shared_ptr<TButton> ClickHereButton;
    int Finished = 0;
    std::shared_ptr<TGameImage> LoadingTextImage;
    int LoadingX = 0, LoadingY = 0;
    int DrawLoadingTextImage2 = 0;
    std::shared_ptr<TGameImage> LoadingTextImage2;
    std::function<void()> CustomDrawFunction;
    std::function<void()> CustomKillFunction;

    TLoadingScreen();

    void Kill() override;
    int Logic() override;
    void Draw() override;
    // Loads the background, the bar (with its optional "empty" and "final" pictures beside it) and the
    // caption from the image folder; a picture that must exist and cannot be loaded is fatal.
    virtual void SpecialLoad(const std::string& background, const std::string& bar,
                             const std::string& caption);
    virtual void SetSteps(int steps);
    // A button (picture, mouse-over picture, mouse-over sound, click sound) shown on the full bar at y;
    // the screen then waits for a click before it leaves.
    virtual void SetClickHereButton(const std::string& name, const std::string& mouseOverImage,
                                    const std::string& mouseOverSound, const std::string& clickSound, int y);
    virtual void DrawLoading(int flag);
    virtual void Progress();
};
