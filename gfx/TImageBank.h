#pragma once

#include "app/TList.h"
#include "gfx/TGameImage.h"

#include <memory>
#include <string>

// The named collection of loaded images, in loading order.
class TImageBank : public TList<TGameImage> {
public:
    std::string Path;
    std::string Ext = ".png";

    virtual void SetPath(const std::string& path);
    // Loads Path + file (its own extension, else Ext) and appends it; a label renames it.
    virtual std::shared_ptr<TGameImage> Load(const std::string& file, const std::string& label, int flags,
                                             int midhandle);
    virtual std::shared_ptr<TGameImage> LoadNoMid(const std::string& file, const std::string& label,
                                                  int flags);
    // Loads Path + file + Ext as an animation strip; centred only when midhandle is exactly 1.
    virtual std::shared_ptr<TGameImage> LoadAnim(const std::string& file, int cellWidth, int cellHeight,
                                                 int firstCell, int cellCount, int flags, int midhandle);
    // The paths Load and LoadAnim read for that file.
    std::string FileFor(const std::string& file) const;
    std::string AnimFileFor(const std::string& file) const { return Path + file + Ext; }
    // The first image of that name (case ignored). A missing name is fatal while ReportMissingAssets is 1.
    virtual std::shared_ptr<TGameImage> Find(const std::string& name);
    virtual std::shared_ptr<platform::Image> FindTImage(const std::string& name);
    // Kilobytes of system and (power-of-two) video memory.
    virtual long CalcRAM();
    virtual long CalcVRAM();
    virtual void Precache();

private:
    std::shared_ptr<TGameImage> Lookup(const std::string& name);
};

// The image bank shared by every screen.
extern std::shared_ptr<TImageBank> ImageBank;
