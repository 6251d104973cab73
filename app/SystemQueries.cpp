/*
 * Answers system questions through the platform services and keeps a DirectX version lookup.
 * GetDirectXVersion returns "", so DirectXIsRecentEnough() with no argument always returns 1.
 */
#include "app/SystemQueries.h"

#include "platform/Platform.h"

#include <utility>

std::string GetOSName() {
    return platform::Services().system().OSName();
}

std::string GetDirectXVersion() {
    return "";
}

std::string DirectXVersionName(const std::string& text) {
    static const std::pair<const char*, const char*> table[] = {
        {"4.02.0095", "1.0"},       {"4.03.00.1096", "2.0"},   {"4.04.0068", "3.0"},
        {"4.04.0069", "3.0"},       {"4.05.00.0155", "5.0"},   {"4.05.01.1721", "5.0"},
        {"4.05.01.1998", "5.0"},    {"4.06.02.0436", "6.0"},   {"4.07.00.0700", "7.0"},
        {"4.07.00.0716", "7.0a"},   {"4.08.00.0400", "8.0"},   {"4.08.01.0881", "8.1"},
        {"4.08.01.0810", "8.1"},    {"4.09.0000.0900", "9.0"}, {"4.09.00.0900", "9.0"},
        {"4.09.0000.0901", "9.0a"}, {"4.09.00.0901", "9.0a"},  {"4.09.0000.0902", "9.0b"},
        {"4.09.00.0902", "9.0b"},   {"4.09.00.0904", "9.0c"},  {"4.09.0000.0904", "9.0c"},
    };
    // Only an exact match of the whole string finds a name; any other text, with extra spaces or
    // otherwise, gives "".
    for (auto& [k, v] : table)
        if (text == k) return v;
    return "";
}

int DirectXIsRecentEnough(const std::string& v) {
    // The five listed names give 0; every other string, including "" and names not in the table,
    // counts as recent enough.
    return (v == "1.0" || v == "2.0" || v == "3.0" || v == "5.0" || v == "6.0") ? 0 : 1;
}

int DirectXIsRecentEnough() {
    return DirectXIsRecentEnough(GetDirectXVersion());
}

void GetDesktopSize(int& width, int& height) {
    platform::Services().display().DesktopSize(width, height);
}
