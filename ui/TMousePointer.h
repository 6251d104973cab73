#pragma once

#include "gfx/TParticleList.h"

#include <functional>
#include <memory>
#include <string>

class TGameImage;

// The mouse state that controls test, and the pointer the game draws itself.
class TMousePointer {
public:
    virtual ~TMousePointer() = default;

    int Active = 1;
    std::shared_ptr<TGameImage> Image;
    std::string Ext = ".png";
    std::shared_ptr<TGameImage> Image2;
    int Image2Frame = 0;
    int Image2xoff = 0, Image2yoff = 0;
    float Image2Scale = 1.0f;
    int x = 0, y = 0;
    int z = 0;
    int w = 0, h = 0;
    int b1 = 0, b2 = 0, b3 = 0;
    int mb = 0;
    int h1 = 0, h2 = 0, h3 = 0;
    int mh = 0;
    int offsetx = 0, offsety = 0;
    // The player's uses of the mouse: moves to a new place and button presses, counted by the event pump.
    int Uses = 0;
    // Where the game last put the pointer itself (MoveTo): the window system's report of it is no use.
    int PlacedX = -1, PlacedY = -1;
    std::function<void()> ParticleFunc;
    std::shared_ptr<TParticleList> ParticleList = std::make_shared<TParticleList>();
    float SparkleCounter = 0;
    int SparkleLength = 15;

    virtual void On() { Active = 1; }
    virtual void Off() {
        Active = 0;
        if (ParticleList) ParticleList->Kill();
    }
    // Image from the image folder + name + Ext with its handle at (offsetx, offsety); fatal when missing.
    virtual void Load(const std::string& name);
    virtual void CalcSize();
    // Reads the platform's mouse: position, each button's state and its clicks counted since the last read
    // (reading clears the platform's counts).
    virtual void Update();
    virtual void UpdateCoords();
    virtual int Manage();
    virtual void ClearButtons();
    virtual void ClearMouseHit();
    virtual void CalcButtonTotals();
    virtual int GetMb() { return mb; }
    virtual int GetMh(int clear);
    virtual void Draw();
    // Puts the pointer at (x, y), held to the screen, the system's pointer with it.
    virtual void MoveTo(int px, int py);
    // Counts a pointer event of the window system as a use of the mouse when it is one: a move to a new
    // place that the game did not put the pointer at itself.
    void CountMove(int px, int py);
};
