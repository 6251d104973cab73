#pragma once

#include "app/TList.h"
#include "ui/TButton.h"

#include <memory>
#include <string>

class TDialog;
class TGameSound;
class TKeyFocus;

// An ordered list of buttons (drawing and input order) with layout helpers; reports by name which button
// the pointer is over and which was clicked this tick.
class TMenu : public TList<TButton> {
public:
    float x = 0, y = 0;
    float OX = 0, OY = 0;
    int w = 0, h = 0;
    std::string MouseOverName;
    std::string ClickedName;
    std::shared_ptr<TGameSound> SoundMouseOver, SoundClick;
    int NextY = 0;
    int Gap = 0;
    int AddGap = 0;
    int NoSound = 0;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f, ShadowAlpha = 0.5f;
    int ClearClickedName = 1;
    int ClearMouseOverName = 0;
    int AcceptInput = 1;
    // The keyboard focus over the buttons (none until EnableKeyFocus); run at the end of Manage.
    std::shared_ptr<TKeyFocus> KeyFocus;

    // Gives the menu a keyboard focus over its buttons as they are now, starting on the first in reading
    // order; owner: the dialog the menu belongs to (nullptr for a screen's menu).
    TKeyFocus& EnableKeyFocus(TDialog* owner);

    static std::shared_ptr<TMenu> Create(const std::string& mouseOverSound, const std::string& clickSound,
                                         float x, float y, int gap);
    virtual void Init(const std::string& mouseOverSound, const std::string& clickSound, float x, float y,
                      int gap);
    virtual std::shared_ptr<TButton> AddNew(const std::string& name, const std::string& mouseOverImage,
                                            const std::string& label, int cellWidth, int cellHeight,
                                            int frames);
    virtual std::shared_ptr<TButton> DoAddNew(const std::string& name, const std::string& mouseOverImage,
                                              const std::string& label, int cellWidth, int cellHeight,
                                              int frames);
    virtual void IncreaseHeight(const TButton& button);
    virtual std::shared_ptr<TButton> AddQuick(const std::string& name, const std::string& label);
    virtual std::shared_ptr<TButton> AddQuickAuto(const std::string& name, const std::string& label);
    virtual void AddPair(const std::string& name1, const std::string& name2, int gap,
                         const std::string& label);
    virtual std::shared_ptr<TButton> FindButton(const std::string& name);
    virtual int Clicked(const std::string& name);
    virtual int MouseOver(const std::string& name);
    virtual void CalcLeft();
    virtual void CalcTop();
    virtual void CalcCoords();
    virtual void CalcWidth();
    virtual void CalcHeight();
    virtual void SetX(float newX);
    virtual void SetY(float newY);
    virtual void CentreHoriz();
    virtual void CentreVert();
    virtual void Centre();
    virtual void MakeRow(int gap);
    virtual void SetPairX(const std::string& name1, const std::string& name2, float newX);
    virtual void StoreOriginalCoords();
    virtual void ScaleMenu(float sx, float sy);
    virtual void SetShadow(int on, float sx, float sy, float alpha);
    virtual void ResetShadow();
    virtual void ChangeShadow(int on, float sx, float sy, float alpha);
    virtual void SetAlpha(float alpha);
    virtual void ClearGlow();
    virtual void ClearMouseClick();
    virtual void ClearMouseOver();
    virtual void Precache();
    virtual void Kill();
    virtual int Manage();
    virtual int ManageNoSound();
    virtual void ManageFixedGlowOnly();
    virtual void ManageScaleOnMO();
    virtual void Draw(float offsetX, float offsetY);

private:
    // A silent manage settles the buttons (after a layout change or a closed dialog): no keys then.
    bool settling_ = false;
};
