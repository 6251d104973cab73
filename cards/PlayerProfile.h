#pragma once

#include <memory>
#include <string>

namespace platform {
class ByteStream;
}
class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TProfile;

// The card game's record in the profile file, and the making of new players.

// The profile hooks: a new profile starts with fresh progress; saving and loading a profile writes and
// reads GameScreen->Player->SaveData after the profile's own fields.
void CreateProfileExtra(TProfile& profile);
void SaveProfileExtra(platform::ByteStream& stream);
void LoadProfileExtra(platform::ByteStream& stream);
// The save and load hooks on a profile that becomes the current one.
void InstallProfileHooks(TProfile& profile);

// The name prompt (not yet started; the caller starts it), with or without a "Cancel" button.
std::shared_ptr<TDialogTextInput> NewPlayerPrompt(int withCancel);
// The prompt's check: a name that cannot be a profile file, or whose profile exists already, is refused
// (-1) with the reason in message; otherwise 1 and message "".
int CheckPlayerName(const std::string& text, std::string& message);
// Makes a new profile of that name the current one, with fresh progress, writes its file and remembers
// the name in the settings.
void CreatePlayerProfile(const std::string& name);
// Makes the profile of that name the current one and reads it (a missing file is written afresh).
void OpenPlayerProfile(const std::string& name);
// Started message and yes/no dialogs on paper, for the profile screens.
std::shared_ptr<TDialogOK> ProfileMessageDialog(const std::string& message);
std::shared_ptr<TDialogYesNo> ProfileYesNoDialog(const std::string& message);
