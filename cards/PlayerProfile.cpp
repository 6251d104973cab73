#include "cards/PlayerProfile.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/DialogHelpers.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "gfx/TShadow.h"
#include "platform/ByteStream.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"
#include "ui/GameFonts.h"
#include "ui/PaperInk.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

#include <string>

namespace {
std::shared_ptr<TGameImage> Paper(const std::string& file) {
    return TGameImage::Create(Game->ImagePath + file, -1, 0);
}

// The look of the profile message and question dialogs.
template <typename Dialog> void DressProfileDialog(Dialog& dialog) {
    dialog.Shadow = TShadow::Create(3, 3, 0.4f);
    dialog.DrawHighlight = 0;
    dialog.Border = 30;
    dialog.Background = Paper("paper500.PNG");
    InkDialogCaption(dialog, nullptr, BitmapFontNashville);
    WrapDialogCaption(dialog, dialog.w - 2 * dialog.Border);
    dialog.MenuPosition();
    // The message stands between the paper's top margin and the buttons, however many lines it takes.
    if (dialog.Menu)
        CentreCaptionBetween(dialog, static_cast<float>(dialog.y + dialog.Border), dialog.Menu->y);
    dialog.Start();
    Game->FixedRateLogic.Init();
}
} // namespace

void CreateProfileExtra(TProfile& profile) {
    if (GameScreen) GameScreen->Player->SaveData.Init(&profile);
}

void SaveProfileExtra(platform::ByteStream& stream) {
    if (GameScreen) GameScreen->Player->SaveData.Save(stream);
}

void LoadProfileExtra(platform::ByteStream& stream) {
    if (GameScreen) GameScreen->Player->SaveData.Load(stream);
}

void InstallProfileHooks(TProfile& profile) {
    profile.SaveUserFunction = SaveProfileExtra;
    profile.LoadUserFunction = LoadProfileExtra;
}

std::shared_ptr<TDialogTextInput> NewPlayerPrompt(int withCancel) {
    Game->FixedRateLogic.Init();
    auto prompt = TDialogTextInput::Create("Whats your name, pardner", "", MaxProfileNameLength,
                                           Paper("paper400.PNG"), 0, 0, 0, 0);
    // The question stands clear of the paper's top edge, the field a line below it.
    prompt->Gap = 26;
    prompt->CaptionOffsetY = 28;
    prompt->TextInput->CursorOn = 1;
    prompt->TextInput->MakeCharsFileNameSafe();
    // Names hold the letters of the Western European languages; the check refuses any other character
    // typed, with its message, rather than dropping it unseen.
    prompt->TextInput->AllowExtendedChars = 1;
    prompt->TrimEntry = 1;
    prompt->MenuCreate(withCancel, 50);
    prompt->Shadow = TShadow::Create(3, 3, 0.4f);
    prompt->DrawHighlight = 0;
    InkDialogCaption(*prompt, nullptr, BitmapFontNashville);
    prompt->SetupText(nullptr, PaperInk(), nullptr, 0, BitmapFontOldTown);
    // The name is written on a lighter strip of the paper, framed in the ink, with an ink bar for a cursor.
    prompt->BoxBorderH = 100;
    prompt->BoxBorderV = 4;
    prompt->BoxColor = TColor::Create(kPaperFieldR, kPaperFieldG, kPaperFieldB);
    prompt->BoxEdgeColor = PaperInk();
    prompt->CursorBarColor = PaperInk();
    // A full name takes no more letters, and says so: the field shakes, "invalid" sounds, a line under it.
    prompt->FullHint = "A name is " + std::to_string(MaxProfileNameLength) + " letters at most";
    prompt->RefusedSound = SoundBank ? SoundBank->Find("invalid") : nullptr;
    prompt->ErrorCheckFunc = CheckPlayerName;
    prompt->ErrorDialogFunc = [](const std::string& m) { return ProfileMessageDialog(m); };
    Game->FixedRateLogic.Init();
    return prompt;
}

int CheckPlayerName(const std::string& text, std::string& message) {
    if (CheckNewProfileName(text, message) != 1) return -1;
    if (platform::FileExists(ProfileFilePath(text))) {
        message = "A Dustrunner with this name already exists!";
        return -1;
    }
    message = "";
    return 1;
}

void CreatePlayerProfile(const std::string& name) {
    Game->ProfileName = name;
    Game->CurrentProfile = TProfile::Create(name);
    InstallProfileHooks(*Game->CurrentProfile);
    Game->CurrentProfile->Load();
    Game->IniUpdate(1);
}

void OpenPlayerProfile(const std::string& name) {
    Game->ProfileName = name;
    Game->CurrentProfile = TProfile::Create(name);
    InstallProfileHooks(*Game->CurrentProfile);
    Game->CurrentProfile->Load();
}

std::shared_ptr<TDialogOK> ProfileMessageDialog(const std::string& message) {
    auto dialog = TDialogOK::Create(message, nullptr, 0, 0, 0);
    DressProfileDialog(*dialog);
    return dialog;
}

std::shared_ptr<TDialogYesNo> ProfileYesNoDialog(const std::string& message) {
    auto dialog = TDialogYesNo::Create(message, nullptr, 0, 0, 0, 1);
    DressProfileDialog(*dialog);
    return dialog;
}
