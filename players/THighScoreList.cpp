/*
 * Keeps a high-score table in memory and stores it in its own file. Names go through CodePoints,
 * which splits UTF-8 into code points, then EncodeName shifts each one into a single byte.
 * DecodeName undoes the shift and AppendUtf8 writes it back as UTF-8, so characters up to 255 make
 * the round trip. Load reads at most MaxFileBytes and falls back to CreateDefault, which saves at
 * once; Save writes the whole list in one call.
 */
#include "players/THighScoreList.h"

#include "app/ReportError.h"
#include "platform/FileAccess.h"

#include <cstdint>

namespace {
// Code points of a UTF-8 text; a byte that does not start a valid sequence stands for itself.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // Lead bytes 0xF0 to 0xF7 take three continuation bytes, 0xE0 to 0xEF two, 0xC0 to 0xDF
        // one; any other byte stands for itself.
        size_t extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC0 && c < 0xE0 ? 1 : 0;
        // The sequence must end inside the text: i + extra is the index of its last continuation
        // byte.
        bool ok = extra > 0 && i + extra < text.size();
        // Keeps the lead byte's payload bits. For "é" (C3 A9): 0x3F >> 1 = 0x1F, 0xC3 & 0x1F = 3,
        // then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = c & (0x3Fu >> extra);
        for (size_t k = 1; ok && k <= extra; k++) {
            auto d = static_cast<unsigned char>(text[i + k]);
            ok = (d & 0xC0u) == 0x80u;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        if (ok) {
            out.push_back(cp);
            i += extra + 1;
        } else {
            out.push_back(c);
            i++;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else {
        // Two bytes carry up to 11 bits; DecodeName passes only values up to 0xFF here.
        out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    }
}

std::string EncodeName(const std::string& name) {
    std::string bytes;
    for (std::uint32_t cp : CodePoints(name)) {
        // Example: 'A' (0x41) is stored as 0x30. Code 0x11 would become 0 and end the name early,
        // so it is stored as '?'. Code 0x10 wraps to 0xFF through the mask.
        if (cp > 0xFF || cp == THighScoreList::NameShift) cp = '?';
        bytes.push_back(static_cast<char>((cp - THighScoreList::NameShift) & 0xFFu));
    }
    return bytes;
}

std::string DecodeName(const std::string& bytes) {
    std::string name;
    for (unsigned char b : bytes)
        AppendUtf8(name, (b + THighScoreList::NameShift) & 0xFFu);
    return name;
}
} // namespace

void THighScoreList::Create(const std::string& path, int maxNameLength) {
    Entries.clear();
    filepath = path + ".dat";
    MaxNameLength = maxNameLength;
}

void THighScoreList::Add(const std::string& name, int score, int level) {
    Entries.push_back(THighScore{name, score, level});
}

void THighScoreList::Insert(const std::string& name, int score, int level) {
    for (auto it = Entries.begin(); it != Entries.end(); ++it) {
        // Ties put the new entry first: inserting 500 into 800, 500, 300 gives 800, 500 (new),
        // 500, 300.
        if (it->score <= score) {
            Entries.insert(it, THighScore{name, score, level});
            return;
        }
    }
    Add(name, score, level);
}

void THighScoreList::WriteEntries(platform::ByteStream& stream) const {
    for (const auto& e : Entries) {
        stream.WriteCString(EncodeName(e.name));
        stream.WriteInt(e.score);
        stream.WriteInt(e.level);
    }
}

void THighScoreList::ReadEntries(platform::ByteStream& stream) {
    while (!stream.Eof() && Entries.size() < static_cast<std::size_t>(MaxEntries)) {
        std::string bytes;
        std::int32_t score = 0, level = 0;
        if (!stream.ReadCString(bytes) || !stream.ReadInt(score) || !stream.ReadInt(level)) break;
        Add(DecodeName(bytes), score, level);
    }
}

void THighScoreList::Load() {
    Entries.clear();
    std::string bytes;
    // Whenever ReadFileStart reports failure, the default table fills the list and is written to
    // filepath.
    if (!platform::ReadFileStart(filepath, MaxFileBytes, bytes)) {
        CreateDefault();
        return;
    }
    platform::ByteStream stream(std::move(bytes));
    ReadEntries(stream);
}

void THighScoreList::Save() {
    platform::ByteStream stream;
    WriteEntries(stream);
    std::string why;
    platform::WriteFailure failure = platform::WriteFailure::None;
    if (!platform::WriteFileAtomic(filepath, stream.Bytes(), &why, true, &failure))
        ReportSaveFailure(SaveFailureNotice("The high scores", failure),
                          "Failed to save file " + filepath + ": " + why);
}

void THighScoreList::CreateDefault() {
    static const char* const names[10] = {"Dusty", "Sadie", "Rusty", "Mabel", "Hank",
                                          "Opal",  "Clem",  "Abner", "Tex",   "Silas"};
    // Scores run from 10000 down to 1000 and levels from 10 down to 1.
    for (int i = 0; i < 10; i++)
        Add(names[i], 10000 - 1000 * i, 10 - i);
    Save();
}

void THighScoreList::Zero(int n) {
    Entries.clear();
    for (int i = 0; i < n; i++)
        Add("Empty", 0, 0);
    Save();
}
