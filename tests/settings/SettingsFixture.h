#pragma once

#include "HeadlessGameFixture.h"

#include <filesystem>

// The headless game with the game's shared data folder below the per-user one, run from root/game, where
// the data folder would lie (data paths are relative to the working folder).
class SettingsFixture : public HeadlessGameFixture {
protected:
    void SetUp() override {
        HeadlessGameFixture::SetUp();
        if (HasFatalFailure()) return;
        game->SetSubPathWrapper("Vad Uvovedozi Vavoz/Dustrunner Solitaire");
        oldCwd = std::filesystem::current_path();
        std::filesystem::create_directories(root + "/game");
        std::filesystem::current_path(root + "/game");
    }
    void TearDown() override {
        if (!oldCwd.empty()) std::filesystem::current_path(oldCwd);
        HeadlessGameFixture::TearDown();
    }

    std::filesystem::path oldCwd;
};
