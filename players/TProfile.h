#pragma once

#include "platform/ByteStream.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// A player's profile: the framework's own record (level, score, lives, kills, play time, difficulty,
// tip and instruction switches and the hints already shown), kept in the file profile folder + Name +
// ".dat". The game appends its own record to the same file through SaveUserFunction and reads it back
// through LoadUserFunction.
//
// File layout, little-endian, no header: CurrentLevel, LockedLevel, Score, Lives, Kills (each a 32-bit
// integer with an offset of its own added), TimeTaken (double), Difficulty, TipsFlag, InstructionsFlag,
// MAX_HINTS hint flags (32-bit integers), then the game's record.
class TProfile {
public:
    static constexpr int MAX_HINTS = 100;
    // Bytes before the game's record.
    static constexpr int FixedSize = 40 + 4 * MAX_HINTS;
    // What a profile file is read for: its own fields and a game record far larger than the game's.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    std::string Name;
    int CurrentLevel = 1;
    int LockedLevel = 2;
    int Score = 0;
    int Lives = 3;
    int Kills = 0;
    double TimeTaken = 0;
    int Difficulty = 0;
    int TipsFlag = 1;
    int InstructionsFlag = 1;
    std::array<int, MAX_HINTS> HintsShown{};
    // Writes the game's record after the profile's own fields.
    std::function<void(platform::ByteStream&)> SaveUserFunction;
    // Reads the game's record; the stream starts after the profile's own fields and reports the end of
    // the file (a short file leaves it with nothing to read).
    std::function<void(platform::ByteStream&)> LoadUserFunction;

    // Init(name), then the profile-creation hook with the new profile when the hook is set.
    static std::shared_ptr<TProfile> Create(const std::string& name);

    // Name = name, the fields to their starting values, no hooks, no hints shown.
    void Init(const std::string& name);
    void ClearHints();
    void HintsSet(int value);
    // 1 when hint index had not been shown yet: it is marked (and the profile saved when save is not 0).
    // 0 when it had been shown, or when index is not a hint.
    int ShowHint(int index, int save);
    // Replaces the file as one step (the old file survives any failure) and returns 1. A file that cannot
    // be written returns 0 and is reported: while the game runs as a notice in the player's words (the
    // game goes on) with the path and the reason in the error log, during start-up as a fatal error. The
    // record that could not be written is held (Unsaved) until a save succeeds: Load reads it instead of
    // the older file, and tries to save it again first. A name that is not a plain file stem is
    // refused with the name message and nothing is written (returns 0). While the file is unreadable
    // (Load returned -1) nothing is written either (returns 0): the progress in it is not replaced.
    int Save();
    // Reads the file (no more than MaxFileBytes of it); while the profile is Unsaved it saves its record
    // again instead and reads that (returns 1). A missing file is written with the current values
    // (returns 0). A file that exists but cannot be read (a folder in its place, no permission, a read
    // error) is left as it is: the fields keep their values, the player is told with the path and the
    // reason (ReportReadFailure) and the result is -1. A file that ends early leaves the fields it does not
    // reach at their starting values. Values out of range are held to it (HoldToRange). A name that is not
    // a plain file stem is refused with the name message; nothing is read or written (returns 0).
    int Load();
    // 1 when the last Load found the file but could not read it.
    bool Unreadable() const { return unreadable_; }
    // 1 while the profile holds a record newer than its file (a save failed and none has succeeded since).
    bool Unsaved() const { return !unsavedRecord_.empty(); }

    // The profile's own fields followed by the game's record.
    void WriteFields(platform::ByteStream& stream) const;
    // Everything that WriteFields wrote; fields missing from the stream get their starting values, and
    // the game's record hook gets the rest of the stream.
    void ReadFields(platform::ByteStream& stream);
    // Holds the fields that pick or count something to their ranges: CurrentLevel to 1..MaxLevels,
    // LockedLevel to 2..MaxLevels + 2 (the stage after the last one is unlocked once it is won), the tip
    // and instruction switches and every hint flag to 0..1.
    void HoldToRange();

private:
    void ResetFields();
    // Writes the record into the profile's file; false (reported, and the record held) when it cannot.
    bool WriteRecord(const std::string& bytes);
    bool unreadable_ = false;
    // The record whose save failed; empty while the file holds the newest record.
    std::string unsavedRecord_;
};

// Called with every profile that TProfile::Create makes (none by default; the game sets it at start-up).
extern std::function<void(TProfile&)> ProfileCreateFunction;
