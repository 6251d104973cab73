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

// A headless platform whose per-user data folder is root/home, in a fresh temporary folder that goes with
// the test, and an application object installed as the game.
class HeadlessGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dr-game-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        platform_ = platform::Platform::Create(platform::PlatformOptions::Headless(root + "/home"));
        ASSERT_TRUE(platform_);
        platform::InstallServices(platform_.get());
        game = std::make_unique<TGame>();
        Game = game.get();
    }
    void TearDown() override {
        Game = nullptr;
        game.reset();
        platform::InstallServices(nullptr);
        platform_.reset();
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the file's bytes, making its folder when there is none.
    static void WriteAll(const std::string& path, const std::string& bytes) {
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string root;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<TGame> game;
};
