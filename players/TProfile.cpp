#include "players/TProfile.h"

#include "app/DebugLog.h"
#include "app/Globals.h"
#include "app/Notice.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::function<void(TProfile&)> ProfileCreateFunction;

namespace {
// Added to the first five fields in the file so that they do not show plainly.
constexpr std::uint32_t LevelOffset = 0x0000A3C5u;
constexpr std::uint32_t UnlockOffset = 0x00017E29u;
constexpr std::uint32_t ScoreOffset = 0x005D2C31u;
constexpr std::uint32_t LivesOffset = 0x0000062Fu;
constexpr std::uint32_t KillsOffset = 0x000B04E9u;

// Two's-complement wrap-around, so that no value can overflow.
std::int32_t AddOffset(int value, std::uint32_t offset) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + offset);
}
int RemoveOffset(std::int32_t value, std::uint32_t offset) {
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - offset));
}

void ReadShifted(platform::ByteStream& stream, int& field, std::uint32_t offset) {
    std::int32_t v = 0;
    if (stream.ReadInt(v)) field = RemoveOffset(v, offset);
}

void ReadPlain(platform::ByteStream& stream, int& field) {
    std::int32_t v = 0;
    if (stream.ReadInt(v)) field = v;
}

// The number of stages the levels run to.
int Stages() {
    return Game && Game->MaxLevels > 0 ? Game->MaxLevels : 10;
}
} // namespace

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    if (ProfileCreateFunction) ProfileCreateFunction(*profile);
    return profile;
}

void TProfile::Init(const std::string& name) {
    Name = name;
    ResetFields();
    SaveUserFunction = nullptr;
    LoadUserFunction = nullptr;
}

void TProfile::ResetFields() {
    CurrentLevel = 1;
    LockedLevel = 2;
    Score = 0;
    Lives = 3;
    Kills = 0;
    TimeTaken = 0;
    Difficulty = 0;
    TipsFlag = 1;
    InstructionsFlag = 1;
    ClearHints();
}

void TProfile::ClearHints() {
    HintsSet(0);
}

void TProfile::HintsSet(int value) {
    HintsShown.fill(value);
}

int TProfile::ShowHint(int index, int save) {
    if (index < 0 || index >= MAX_HINTS) return 0;
    if (HintsShown[index] != 0) return 0;
    HintsShown[index] = 1;
    if (save != 0) Save();
    return 1;
}

void TProfile::WriteFields(platform::ByteStream& stream) const {
    stream.WriteInt(AddOffset(CurrentLevel, LevelOffset));
    stream.WriteInt(AddOffset(LockedLevel, UnlockOffset));
    stream.WriteInt(AddOffset(Score, ScoreOffset));
    stream.WriteInt(AddOffset(Lives, LivesOffset));
    stream.WriteInt(AddOffset(Kills, KillsOffset));
    stream.WriteDouble(TimeTaken);
    stream.WriteInt(Difficulty);
    stream.WriteInt(TipsFlag);
    stream.WriteInt(InstructionsFlag);
    for (int flag : HintsShown)
        stream.WriteInt(flag);
    if (SaveUserFunction) SaveUserFunction(stream);
}

void TProfile::ReadFields(platform::ByteStream& stream) {
    ResetFields();
    ReadShifted(stream, CurrentLevel, LevelOffset);
    ReadShifted(stream, LockedLevel, UnlockOffset);
    ReadShifted(stream, Score, ScoreOffset);
    ReadShifted(stream, Lives, LivesOffset);
    ReadShifted(stream, Kills, KillsOffset);
    double time = 0;
    // The play time is later truncated to an integer; a value that no integer holds is not taken.
    if (stream.ReadDouble(time) && std::isfinite(time) && std::fabs(time) < 2147483647.0) TimeTaken = time;
    ReadPlain(stream, Difficulty);
    ReadPlain(stream, TipsFlag);
    ReadPlain(stream, InstructionsFlag);
    ClearHints();
    for (int i = 0; i < MAX_HINTS && !stream.Eof(); i++)
        ReadPlain(stream, HintsShown[i]);
    HoldToRange();
    if (LoadUserFunction) LoadUserFunction(stream);
}

void TProfile::HoldToRange() {
    // The stage played and the first stage still locked pick map markers, objectives and pictures; the
    // switches and hint flags are 0 or 1. Values in range stay as they are.
    CurrentLevel = std::clamp(CurrentLevel, 1, Stages());
    LockedLevel = std::clamp(LockedLevel, 2, Stages() + 2);
    TipsFlag = std::clamp(TipsFlag, 0, 1);
    InstructionsFlag = std::clamp(InstructionsFlag, 0, 1);
    for (int& flag : HintsShown)
        flag = std::clamp(flag, 0, 1);
}

bool TProfile::WriteRecord(const std::string& bytes) {
    const std::string path = ProfileFilePath(Name);
    std::string why;
    platform::WriteFailure failure = platform::WriteFailure::None;
    if (platform::WriteFileAtomic(path, bytes, &why, true, &failure)) {
        if (!unsavedRecord_.empty()) {
            DebugLog("Profile '" + Name + "' saved after a save that failed");
            ShowNotice("Your progress is saved now.");
        }
        unsavedRecord_.clear();
        return true;
    }
    // Kept until a save succeeds: it is the newest record the player has.
    unsavedRecord_ = bytes;
    ReportSaveFailure(SaveFailureNotice("Your progress", failure) + " The game will try again.",
                      "Could not create file '" + path + "': " + why);
    return false;
}

int TProfile::Save() {
    std::string message;
    if (CheckProfileName(Name, message) != 1) {
        ReportError(message, 0);
        return 0;
    }
    if (unreadable_) {
        DebugLog("Profile '" + Name + "' not saved: its file could not be read");
        return 0;
    }
    platform::ByteStream stream;
    WriteFields(stream);
    return WriteRecord(stream.Bytes()) ? 1 : 0;
}

int TProfile::Load() {
    std::string message;
    if (CheckProfileName(Name, message) != 1) {
        ReportError(message, 0);
        return 0;
    }
    if (!unsavedRecord_.empty()) {
        // The file holds an older record than this profile does: it is not read over the newer one, which
        // is saved again now and read back as the file would give it.
        std::string bytes = unsavedRecord_;
        WriteRecord(bytes);
        platform::ByteStream stream(std::move(bytes));
        ReadFields(stream);
        return 1;
    }
    std::string path = ProfileFilePath(Name);
    std::string bytes, why;
    if (!platform::ReadFileStart(path, MaxFileBytes, bytes, &why)) {
        if (platform::FileExists(path)) {
            // The player's progress is in there: it is never replaced by what this profile holds.
            unreadable_ = true;
            ReportReadFailure("Could not read file '" + path + "': " + why);
            return -1;
        }
        // A missing file is written with the current values.
        unreadable_ = false;
        Save();
        return 0;
    }
    unreadable_ = false;
    platform::ByteStream stream(std::move(bytes));
    ReadFields(stream);
    return 1;
}
