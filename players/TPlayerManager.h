#pragma once

#include "ui/TDialog.h"

#include <functional>
#include <memory>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;

// The dialog in which the player chooses, creates or deletes a profile: the profile names in a list box
// and the row "OK", "Create", "Delete", "Cancel". The message dialogs, the delete confirmation, the name
// prompt and the creation of a profile come from the game through the four hook functions.
//
// Manage returns 1 when a profile was chosen (it is then current and loaded), -1 when cancelled, else 0.
class TPlayerManager : public TDialog {
public:
    int Limit = 10; // most profiles allowed (0 or less: no limit)
    int ButtonGap = 10;
    int BoxBorderH = 20, BoxBorderV = 20;
    int BoxY = 0; // explicit top of the list box (0: centred between caption and menu)
    int DimWhenActive = 0;
    int DimWhenShowingDialogs = 0;
    int UpperFirstChar = 1;
    std::shared_ptr<TGameImage> FrontFrame;
    int FrontFrameX = 0, FrontFrameY = 0;
    // The manager's header picture (the dialog's own Header sprite is not used by the manager).
    std::shared_ptr<TGameImage> Header;
    int HeaderX = 0, HeaderY = 0;
    std::shared_ptr<TListBox> ListBox;
    std::function<std::shared_ptr<TDialogOK>(const std::string&)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    std::function<std::shared_ptr<TDialogYesNo>(const std::string&)> DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::function<std::shared_ptr<TDialogTextInput>(int withCancel)> EnterNamePromptFunc;
    std::shared_ptr<TDialogTextInput> EnterName;
    std::function<void(const std::string&)> CreateProfileFunc;
    int DrawDisabled = 0;
    int AutoAcceptAfterCreate = 1;
    std::string MessageCannotCreate = "You cannot create any more players!";
    std::string MessageCannotDelete = "The list must contain at least one player!";
    std::string MessageConfirmDelete = "Are you sure you want to delete this player";

    static std::shared_ptr<TPlayerManager> Create(const std::string& caption,
                                                  const std::shared_ptr<TGameImage>& background, int width,
                                                  int px, int py, int limit);
    // Places the list box between the caption and the menu.
    virtual void BoxSize();
    virtual void MenuCreate(int gap);
    // The list box holds the stem of every ".dat" file of the profile folder that is a usable name, in
    // the order of the folder listing.
    virtual void FillList();
    virtual void HighlightCurrentPlayer();
    virtual void DeleteProfileCheck();
    virtual int OKClick();
    virtual int CancelClick();
    virtual void ClickSound();

    void Start() override;
    void CalcSize() override;
    void MenuPosition() override;
    int Manage() override;
    int Draw() override;
    void Kill() override;

private:
    // Makes the named profile current, loads it and remembers it in the settings file. A profile whose
    // file cannot be read (the player has been told) does not become current: false, and what was
    // current stays so.
    bool MakeCurrent(const std::string& name);
    // A message dialog from ErrorDialogFunc, or the framework's message box without one.
    void ShowMessage(const std::string& message);
    // After a sub-dialog has closed: the menu is managed once silently and forgets its clicks.
    void ResetMenu();
    // While a sub-dialog holds the keys and the pointer: the menu's glows fade, and none of its buttons
    // looks chosen (the sub-dialog's highlight is the one that shows).
    void HoldMenu();
    void DeleteSelected();
    void NameEntered(const std::string& typed);
};
