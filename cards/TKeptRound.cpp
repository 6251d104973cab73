/*
 * Turns a kept round into a framed binary file and back. Encode writes a body (owner, each field
 * listed by Numbers, the round clock, bullets, stock, pile and columns), then frames it with a
 * tag, the version, the body length and an FNV-1a checksum. Decode checks the frame in that order,
 * parses into a temporary, requires the read position to land exactly at the body's end, runs
 * InRange, and only then replaces the object. Read and Write move the encoded bytes to and from
 * disk.
 */
#include "cards/TKeptRound.h"

#include "platform/ByteStream.h"
#include "platform/FileAccess.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace {
// The array also holds a terminating null; only the first kMagicBytes characters are written and
// compared.
constexpr char kMagic[] = "DRKR";
constexpr std::size_t kMagicBytes = 4;
// A kept round is a few hundred bytes; anything much larger is not one.
constexpr std::size_t kMaxFileBytes = 16 * 1024;
// Caps each card list's count when reading, so ReadCards never resizes past 64 entries.
constexpr int kMaxListCards = 64;

// FNV-1a over the first count bytes; both Encode and Decode hash everything before the trailing
// four checksum bytes.
std::uint32_t Checksum(const std::string& bytes, std::size_t count) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < count; i++) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

// Upper bound for counters that have no smaller limit.
constexpr int kMost = std::numeric_limits<int>::max();

// A count, then four ints per card, in the same order ReadCards reads them.
void WriteCards(platform::ByteStream& s, const std::vector<TKeptRound::Card>& cards) {
    s.WriteInt(static_cast<std::int32_t>(cards.size()));
    for (const auto& c : cards) {
        s.WriteInt(c.suit);
        s.WriteInt(c.value);
        s.WriteInt(c.faceDown);
        s.WriteInt(c.hand);
    }
}

bool ReadInt(platform::ByteStream& s, int& value) {
    std::int32_t v = 0;
    if (!s.ReadInt(v)) return false;
    value = v;
    return true;
}

// Fails on a read error and on any count below 0 or above limit.
bool ReadCount(platform::ByteStream& s, int limit, int& count) {
    return ReadInt(s, count) && count >= 0 && count <= limit;
}

// A failure partway leaves the list partly filled; Decode throws its whole temporary away in that
// case.
bool ReadCards(platform::ByteStream& s, std::vector<TKeptRound::Card>& cards) {
    int count = 0;
    if (!ReadCount(s, kMaxListCards, count)) return false;
    cards.resize(static_cast<std::size_t>(count));
    for (auto& c : cards)
        if (!ReadInt(s, c.suit) || !ReadInt(s, c.value) || !ReadInt(s, c.faceDown) || !ReadInt(s, c.hand))
            return false;
    return true;
}

// Both ends are inclusive.
bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Standard suits take values 0 to 12, the special card 13 to 18, bullet cards 1 to 8; hand -1
// marks a card outside every column.
bool CardInRange(const TKeptRound::Card& c) {
    if (!Within(c.faceDown, 0, 1) || !Within(c.hand, -1, TKeptRound::Columns - 1)) return false;
    switch (c.suit) {
    case TKeptRound::Clubs:
    case TKeptRound::Spades:
    case TKeptRound::Hearts:
    case TKeptRound::Diamonds:
        return Within(c.value, 0, 12);
    case TKeptRound::Special:
        return Within(c.value, 13, 18);
    case TKeptRound::Bullet:
        return Within(c.value, 1, 8);
    default:
        return false;
    }
}
} // namespace

// Encode, Decode and InRange all walk this table in order, so the order is part of the file
// layout: adding, removing or reordering an entry changes the format and needs a new Version.
const std::vector<TKeptRound::Number>& TKeptRound::Numbers() {
    static const std::vector<Number> numbers = {
        {"stage", &TKeptRound::stage, 1, 10},
        {"round", &TKeptRound::round, 1, 10},
        {"roundsPlayed", &TKeptRound::roundsPlayed, 0, kMost},
        {"ended", &TKeptRound::ended, 0, 1},
        {"specialValue", &TKeptRound::specialValue, 13, 18},
        {"miniGamePlayed", &TKeptRound::miniGamePlayed, 0, 1},
        {"objectiveMet", &TKeptRound::objectiveMet, 0, 1},
        {"welcomeShown", &TKeptRound::welcomeShown, 0, 1},
        {"objectiveShown", &TKeptRound::objectiveShown, 0, 1},
        {"knifeUsed", &TKeptRound::knifeUsed, 0, 1},
        {"triggerHappyHint", &TKeptRound::triggerHappyHint, 0, 1},
        {"bulletCardHint", &TKeptRound::bulletCardHint, 0, 1},
        {"roundScore", &TKeptRound::roundScore, 0, kMost},
        {"bonusTenths", &TKeptRound::bonusTenths, 10, MaxBonusTenths},
        {"runTotal", &TKeptRound::runTotal, 0, kMost},
        {"bestRunTotal", &TKeptRound::bestRunTotal, 0, kMost},
        {"misfires", &TKeptRound::misfires, 0, kMost},
        {"bulletsFired", &TKeptRound::bulletsFired, 0, kMost},
        {"perfects", &TKeptRound::perfects, 0, 1},
        {"kills", &TKeptRound::kills, 0, kMost},
        {"roundBullets", &TKeptRound::roundBullets, -1, MaxBullets - 1},
    };
    return numbers;
}

std::string TKeptRound::Encode() const {
    platform::ByteStream body;
    body.WriteInt(static_cast<std::int32_t>(owner.size()));
    body.WriteBytes(owner);
    for (const auto& n : Numbers())
        body.WriteInt(this->*n.member);
    body.WriteFloat(timeTaken);
    body.WriteInt(static_cast<std::int32_t>(bullets.size()));
    for (const auto& b : bullets) {
        body.WriteInt(b.slot);
        body.WriteInt(b.value);
    }
    WriteCards(body, stock);
    WriteCards(body, pile);
    for (const auto& column : columns)
        WriteCards(body, column);

    platform::ByteStream file;
    file.WriteBytes(std::string(kMagic, kMagicBytes));
    // Decode rejects any other version outright, with no conversion.
    file.WriteInt(Version);
    file.WriteInt(static_cast<std::int32_t>(body.Size()));
    file.WriteBytes(body.Bytes());
    // The checksum covers the tag, version, length and body alike.
    file.WriteInt(static_cast<std::int32_t>(Checksum(file.Bytes(), file.Size())));
    return file.Bytes();
}

bool TKeptRound::Decode(const std::string& bytes, std::string& why) {
    platform::ByteStream s(bytes);
    std::string magic;
    int version = 0, length = 0;
    if (!s.ReadBytes(kMagicBytes, magic) || magic != std::string(kMagic, kMagicBytes)) {
        why = "not a kept round";
        return false;
    }
    if (!ReadInt(s, version) || version != Version) {
        why = "version " + std::to_string(version) + " instead of " + std::to_string(Version);
        return false;
    }
    // Tag, version and length take 4 bytes each, so head is 12 and a body of 300 bytes needs a
    // file of exactly 12 + 300 + 4 = 316 bytes.
    const std::size_t head = kMagicBytes + 8;
    if (!ReadInt(s, length) || length < 0 || bytes.size() != head + static_cast<std::size_t>(length) + 4) {
        why = "cut short or too long (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    // The checksum is read from its own stream because s is still positioned just after the
    // header.
    platform::ByteStream tail(bytes.substr(bytes.size() - 4));
    std::int32_t sum = 0;
    tail.ReadInt(sum);
    if (static_cast<std::uint32_t>(sum) != Checksum(bytes, bytes.size() - 4)) {
        why = "checksum does not match";
        return false;
    }
    // Parsing into r leaves this object unchanged if anything below fails.
    TKeptRound r;
    int ownerBytes = 0;
    bool ok =
        ReadCount(s, MaxOwnerBytes, ownerBytes) && s.ReadBytes(static_cast<std::size_t>(ownerBytes), r.owner);
    // Each step is joined with ok &&, so after the first failed read nothing more is read.
    for (const auto& n : Numbers())
        ok = ok && ReadInt(s, r.*n.member);
    int bulletCount = 0;
    ok = ok && s.ReadFloat(r.timeTaken) && ReadCount(s, MaxBullets, bulletCount);
    if (ok) {
        r.bullets.resize(static_cast<std::size_t>(bulletCount));
        for (auto& b : r.bullets)
            ok = ok && ReadInt(s, b.slot) && ReadInt(s, b.value);
    }
    ok = ok && ReadCards(s, r.stock) && ReadCards(s, r.pile);
    for (auto& column : r.columns)
        ok = ok && ReadCards(s, column);
    // Both a body that runs short and one with bytes left over are rejected.
    if (!ok || s.Position() != head + static_cast<std::size_t>(length)) {
        why = "the body does not match its length";
        return false;
    }
    if (!r.InRange(why)) return false;
    *this = std::move(r);
    return true;
}

// Names the first field or group that fails, in the order checked.
bool TKeptRound::InRange(std::string& why) const {
    auto fail = [&why](const std::string& what) {
        why = what + " out of range";
        return false;
    };
    for (const auto& n : Numbers())
        if (!Within(this->*n.member, n.low, n.high)) return fail(n.name);
    if (!std::isfinite(timeTaken) || timeTaken < 0) return fail("the round clock");
    std::set<int> slots;
    // Slots must be distinct as well as in range; the set catches a repeated slot.
    for (const auto& b : bullets)
        if (!Within(b.slot, 0, MaxBullets - 1) || !Within(b.value, 1, 8) || !slots.insert(b.slot).second)
            return fail("a bullet");
    // Every standard card at most once, one special card at most, and a column holds only its own cards.
    std::set<std::pair<int, int>> seen;
    // The counts and the seen set span the stock, the pile and every column, so a card repeated
    // across lists is caught.
    int specials = 0, bulletCards = 0;
    auto check = [&](const std::vector<Card>& cards, int column) {
        // Stock and pile pass -1 and so skip both the column size cap and the column match.
        if (column >= 0 && static_cast<int>(cards.size()) > MaxColumnCards) return false;
        for (const auto& c : cards) {
            if (!CardInRange(c) || (column >= 0 && c.hand != column)) return false;
            // At most one special card in the whole round, and its value must equal specialValue.
            if (c.suit == Special && (++specials > 1 || c.value != specialValue)) return false;
            if (c.suit == Bullet && ++bulletCards > MaxBullets) return false;
            // Standard cards are tracked by their (suit, value) pair, so a second copy anywhere
            // fails.
            if (c.suit <= Diamonds && !seen.insert({c.suit, c.value}).second) return false;
        }
        return true;
    };
    if (!check(stock, -1) || !check(pile, -1)) return fail("a card");
    for (int j = 0; j < Columns; j++)
        if (!check(columns[static_cast<std::size_t>(j)], j)) return fail("a card");
    return true;
}

bool TKeptRound::Write(const std::string& path, std::string& why, platform::WriteFailure* failure) const {
    // Written after every move: whole against a killed process, not waiting for the disk.
    return platform::WriteFileAtomic(path, Encode(), &why, false, failure);
}

// Returns 0 when there is no file, -1 with why set on a read failure, an oversize file or bad
// contents, and 1 once the round has been decoded.
int TKeptRound::Read(const std::string& path, std::string& why) {
    if (!platform::FileExists(path)) return 0;
    std::string bytes;
    // Reading one byte past the limit is enough to tell an oversize file apart without reading all
    // of it.
    if (!platform::ReadFileStart(path, kMaxFileBytes + 1, bytes, &why)) return -1;
    if (bytes.size() > kMaxFileBytes) {
        why = "too large";
        return -1;
    }
    return Decode(bytes, why) ? 1 : -1;
}
