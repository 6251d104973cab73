// Feeds arbitrary bytes to the profile reader, with a game-record hook that reads until the stream runs
// out, then checks that what was read writes and reads back unchanged.
#include "platform/ByteStream.h"
#include "players/TProfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void ReadRecord(platform::ByteStream& s) {
    std::int32_t count = 0;
    if (!s.ReadInt(count)) return;
    std::int32_t v = 0;
    for (std::int32_t i = 0; i < count && s.ReadInt(v); i++) {
    }
    std::string text;
    s.ReadCString(text);
    double d = 0;
    s.ReadDouble(d);
}

bool SameFields(const TProfile& a, const TProfile& b) {
    return a.CurrentLevel == b.CurrentLevel && a.LockedLevel == b.LockedLevel && a.Score == b.Score &&
           a.Lives == b.Lives && a.Kills == b.Kills && a.TimeTaken == b.TimeTaken &&
           a.Difficulty == b.Difficulty && a.TipsFlag == b.TipsFlag &&
           a.InstructionsFlag == b.InstructionsFlag && a.HintsShown == b.HintsShown;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteStream in(std::string(reinterpret_cast<const char*>(data), size));
    TProfile p;
    p.Init("Fuzz");
    p.LoadUserFunction = ReadRecord;
    p.ReadFields(in);
    if (in.Position() > in.Size()) std::abort();

    platform::ByteStream out;
    p.WriteFields(out);
    if (out.Size() != static_cast<std::size_t>(TProfile::FixedSize)) std::abort();
    platform::ByteStream back(out.Bytes());
    TProfile q;
    q.Init("Fuzz");
    q.ReadFields(back);
    if (!SameFields(p, q)) std::abort();
    return 0;
}
