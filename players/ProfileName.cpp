#include "players/ProfileName.h"

#include "app/Globals.h"
#include "app/TGame.h"

const std::string ProfileNameMessage = "That name cannot be used for a player!";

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
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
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
