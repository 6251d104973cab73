#pragma once

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// A headless platform whose per-user data folder is a fresh temporary folder, and an application object
// with the game's shared data folder below it.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dr-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        platform_ = platform::Platform::Create(platform::PlatformOptions::Headless(root + "/home"));
        ASSERT_TRUE(platform_);
        platform::InstallServices(platform_.get());
        game = std::make_unique<TGame>();
        Game = game.get();
        game->SetSubPathWrapper("Vad Uvovedozi Vavoz/Dustrunner Solitaire");
        // Data paths are relative to the working folder, where the data folder lies.
        oldCwd = std::filesystem::current_path();
        std::filesystem::create_directories(root + "/game");
        std::filesystem::current_path(root + "/game");
    }
    void TearDown() override {
        std::filesystem::current_path(oldCwd);
        Game = nullptr;
        game.reset();
        platform::InstallServices(nullptr);
        platform_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteAll(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string root;
    std::filesystem::path oldCwd;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<TGame> game;
};
