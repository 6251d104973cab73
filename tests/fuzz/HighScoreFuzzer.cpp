// Feeds arbitrary bytes to the high-score reader, then checks that the entries it kept write and read back
// unchanged.
#include "platform/ByteStream.h"
#include "players/THighScoreList.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteStream in(std::string(reinterpret_cast<const char*>(data), size));
    THighScoreList list;
    list.ReadEntries(in);
    if (list.Entries.size() > size / 9) std::abort(); // an entry takes at least 9 bytes

    platform::ByteStream out;
    list.WriteEntries(out);
    platform::ByteStream back(out.Bytes());
    THighScoreList again;
    again.ReadEntries(back);
    if (again.Entries.size() != list.Entries.size() || !back.Eof()) std::abort();
    for (std::size_t i = 0; i < list.Entries.size(); i++) {
        const auto& a = list.Entries[i];
        const auto& b = again.Entries[i];
        if (a.name != b.name || a.score != b.score || a.level != b.level) std::abort();
    }
    return 0;
}
