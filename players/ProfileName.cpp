#include "players/ProfileName.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"

const std::string ProfileNameMessage = "That name cannot be used for a player!";
const std::string BlankNameMessage = ProfileNameMessage + "\nIt needs more than spaces.";

namespace {
// Characters of a UTF-8 text: every byte that does not continue a multi-byte sequence starts one.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0u) != 0x80u) count++;
    return count;
}
} // namespace

bool IsPlainProfileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    if (CharacterCount(name) > MaxProfileNameLength) return false;
    // A name of spaces only would be a blank line in the player manager and a greeting without a name.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

namespace {
bool IsNameCharacter(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return true;
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}
} // namespace

int CheckNewProfileName(const std::string& name, std::string& message) {
    bool ok = IsPlainProfileName(name) && TrimSpaces(name) == name;
    std::string again;
    for (char32_t c : DecodeUtf8(name)) {
        ok = ok && IsNameCharacter(c);
        again += EncodeUtf8(c);
    }
    // A byte that is not part of a well-formed sequence decodes to itself and encodes differently.
    ok = ok && again == name;
    message = ok ? "" : TrimSpaces(name).empty() ? BlankNameMessage : ProfileNameMessage;
    return ok ? 1 : -1;
}

std::string TidyProfileName(const std::string& typed, bool upperFirst) {
    const std::string name = TrimSpaces(typed);
    return upperFirst ? UpperFirstCharacter(name) : name;
}

int CheckProfileName(const std::string& name, std::string& message) {
    if (IsPlainProfileName(name)) {
        message.clear();
        return 1;
    }
    message = ProfileNameMessage;
    return -1;
}

std::string ProfileFilePath(const std::string& name) {
    std::string folder = Game ? Game->ProfilePath : std::string();
    return folder + name + ".dat";
}

std::string KeptRoundFilePath(const std::string& name) {
    std::string folder = Game ? Game->ProfilePath : std::string();
    return folder + name + ".round";
}
