#pragma once

#include <memory>
#include <string>
#include <vector>

class TGameSound;

// The named sounds every screen plays, loaded once from one folder and looked up case-insensitively.
class TSoundBank {
public:
    std::vector<std::shared_ptr<TGameSound>> Items; // in loading order
    std::string Path;
    std::string Ext = ".wav";

    virtual ~TSoundBank() = default;

    // Stores the folder with a trailing "/" (unless it already ends in "/" or "\").
    virtual void SetPath(const std::string& path);
    // Loads Path + the file's stem + its own extension (or Ext when it has none) and appends it. A
    // non-empty name replaces the upper-cased file stem as the look-up name.
    virtual std::shared_ptr<TGameSound> Load(const std::string& file, float pitch = 1.0f, float volume = 1.0f,
                                             const std::string& name = "", int flags = 0);
    // The path Load reads for that file.
    std::string FileFor(const std::string& file) const;
    // The first sound of that name (case-insensitive). None found: the fatal error
    // "Sound 'NAME' was not found in the SoundBank" while ReportMissingAssets is 1, else nullptr.
    virtual std::shared_ptr<TGameSound> Find(const std::string& name);
    int Count() const { return static_cast<int>(Items.size()); }
};

// The shared bank, created by the entry sequence with the sound folder as its path.
extern std::shared_ptr<TSoundBank> SoundBank;
