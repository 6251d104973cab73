#pragma once

#include "platform/ByteStream.h"
#include "players/THighScore.h"

#include <cstddef>
#include <string>
#include <vector>

// A high-score table, best first, with its own file: the entries one after another to the end of the
// file, each a name (one byte per character, every code lowered by a fixed shift, then a 0 byte) followed
// by the score and the level as 32-bit little-endian integers. Characters are Unicode code points;
// those above 255 cannot be stored and are written as "?".
class THighScoreList {
public:
    // Subtracted from every character code in the file. Only the control character with this code would
    // become the terminating 0; it is written as "?" instead.
    static constexpr unsigned NameShift = 0x11;
    // A table holds ten entries; a file may hold a few more (Insert never trims), but no more than this
    // many are read, and no more of the file than MaxFileBytes.
    static constexpr int MaxEntries = 100;
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    std::vector<THighScore> Entries;
    std::string filepath;
    // Kept for the caller; names are not cut to it.
    int MaxNameLength = 10;

    // Empties the list; the file becomes path + ".dat".
    void Create(const std::string& path, int maxNameLength);
    void Add(const std::string& name, int score, int level);
    // Before the first entry whose score is not higher than the new one, else at the end. Never trims.
    void Insert(const std::string& name, int score, int level);
    // Empties the list and reads the file; without a file, the default table (which is then saved).
    // Reading stops at the first entry that the file does not hold whole, or after MaxEntries entries.
    void Load();
    // Replaces the file as one step. A file that cannot be written is reported with the path and the
    // reason (a notice while the game runs, fatal during start-up) and the old file is kept.
    void Save();
    // The ten default entries, saved.
    void CreateDefault();
    // n entries "Empty" with score 0 and level 0, saved.
    void Zero(int n);

    void WriteEntries(platform::ByteStream& stream) const;
    // Appends the entries the stream holds whole, until the list has MaxEntries.
    void ReadEntries(platform::ByteStream& stream);
};
