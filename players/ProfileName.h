#pragma once

#include <string>

// A profile's name is the stem of its file in the profile folder. Names are typed through the text input,
// which keeps out the characters that cannot stand in a file name, but a name can also come from the
// settings file or from a file someone copied into the folder. Every place that turns a name into a path
// checks it first, so that no name reaches outside the profile folder.

// The longest name, in characters; the same limit as the name prompt's input.
constexpr int MaxProfileNameLength = 10;

// Shown when a name is refused.
extern const std::string ProfileNameMessage;
// Shown when a name of spaces only (or none at all) is refused: the same, and on a second line why.
extern const std::string BlankNameMessage;

// 1 when the name is a plain file stem: at most MaxProfileNameLength characters, at least one of them not a
// space, no "/" or "\", no control character, not starting with "." (which also rules out "." and "..").
// Otherwise -1 with message = ProfileNameMessage; message is "" when the name is accepted.
int CheckProfileName(const std::string& name, std::string& message);
bool IsPlainProfileName(const std::string& name);

// A name a player gives a new profile: a plain file stem in well-formed UTF-8, without a space at either
// end, whose characters are the printable ASCII characters and the letters of the Western European
// languages (Latin-1's À to ÿ but × and ÷; the game's fonts draw all of them). 1, or -1 with message =
// ProfileNameMessage (BlankNameMessage for a name of spaces only or an empty one).
int CheckNewProfileName(const std::string& name, std::string& message);
// The name as typed, made ready for the check: spaces at either end dropped, the first character
// upper-cased when upperFirst.
std::string TidyProfileName(const std::string& typed, bool upperFirst);

// The profile folder + name + ".dat". Only for names that passed the check.
std::string ProfileFilePath(const std::string& name);
// The profile folder + name + ".round": the round the player left in play (see TKeptRound).
std::string KeptRoundFilePath(const std::string& name);
