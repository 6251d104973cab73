#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageFont;
}
class TAnimation;
class TBitmapFont;
class TColor;
class TGameChannel;
class TGameImage;
class TGameSound;
class TLabel;
class TMenu;
class TShadow;
class TSprite;

// A modal box drawn over a screen: caption, panel or background, optional header and pictures, a menu,
// dimming of what lies behind, and transitions in and out (slides from an edge and fades). Its result is
// reported once, on the tick it has closed: 1 OK or Yes, -1 No or Cancel.
class TDialog {
public:
    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TGameImage> Background;
    int Active = 0;
    int Disabled = 0;
    std::shared_ptr<TShadow> Shadow;
    int DrawHighlight = 1;
    int w = 0, h = 0;
    int x = 0, y = 0;
    int Border = 20;
    std::shared_ptr<TColor> DialogColor;
    std::shared_ptr<TMenu> Menu;
    int MenuShow = 1;
    int Centre = 1;
    int FixedWidth = 0;
    int ReenableEscapeKey = 1;
    int OldIgnoreEscapeKey = 0;
    int CaptionOX = 0, CaptionOY = 0;
    int CaptionOffsetX = 0, CaptionOffsetY = 0;
    int CaptionCentreVert = 0;
    int MenuOX = 0, MenuOY = 0;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TGameImage> Picture, Picture2;
    int PictureX = 0, PictureY = 0, Picture2X = 0, Picture2Y = 0;
    float PictureScale = 1.0f, Picture2Scale = 1.0f;
    float PictureAngle = 0, Picture2Angle = 0;
    std::shared_ptr<TShadow> PictureShadow, Picture2Shadow;
    std::shared_ptr<TAnimation> TransitionIn, TransitionOut;
    int Transitioning = 0; // 0 none, 1 coming in, 2 going out
    float DimBackground = 0;
    int FadeDialog = 0;
    int CloseResultTemp = 0;
    int CloseResult = 0;
    std::shared_ptr<TGameChannel> FadeChannel;
    int Slide = 0; // 1 top, 2 right, 3 bottom, 4 left, 5 one of them at random
    int SlideExtra = 0;
    float OffsetX = 0, OffsetY = 0;
    float Alpha = 1.0f;
    std::shared_ptr<TGameSound> ActivateSound, SlideInSound, SlideOutSound;
    // 1: Start gives the menu a keyboard focus on its first button (0 where the keys type text).
    int UseKeyFocus = 1;

    virtual ~TDialog();

    // The dialogs that are open now (started and not yet closed, killed or destroyed), oldest first.
    static std::vector<TDialog*> OpenDialogs();

    virtual void Init(const std::string& caption, const std::shared_ptr<TGameImage>& background, int width,
                      int height, int px, int py);
    virtual void Start();
    virtual void SetupCaption(const std::shared_ptr<platform::ImageFont>& imageFont,
                              const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow,
                              const std::shared_ptr<TBitmapFont>& bitmapFont);
    virtual void SetTransitions(int inMs, int outMs, float dim, int fade);
    virtual void CalcAll();
    virtual void CalcSize();
    virtual void CalcXY();
    virtual void CalcOffset();
    virtual float CaptionGetCentredX();
    virtual void HeaderLoad(const std::string& name, float px, float py);
    virtual void SetLabelsXY();
    virtual void MenuPosition();
    virtual float MenuGetCentredX();
    virtual int Manage();
    virtual int ManageCore();
    virtual int Draw();
    virtual void SetAlphas(float alpha);
    virtual void DoDrawHighlight(float alpha);
    virtual int Close(int result);
    virtual void Finalise();
    virtual void Kill();

protected:
    // The stock kinds' layout: without a background the box is as tall as caption, gap and menu.
    void CalcSizeForCaptionAndMenu(int gap);
    // The stock kinds' menu: centred at the bottom of the box, or at (MenuOX, MenuOY) when set.
    void PlaceMenuAtBottom();
    // Manage of the stock kinds: the closing result once, 0 while inactive or transitioning.
    // Returns true with *result set when the kind must return at once.
    bool ManageKindStart(int& result);
    void PlayOnPool(const std::shared_ptr<TGameSound>& sound);
    // Entering and leaving the list of open dialogs.
    static void Register(TDialog* d);
    static void Unregister(TDialog* d);
};
