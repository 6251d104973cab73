#pragma once

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

// A headless platform in a fresh temporary folder and an application object whose profile folder is
// root/profiles/.
class PlayersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dr-players-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        platform_ = platform::Platform::Create(platform::PlatformOptions::Headless(root + "/home"));
        ASSERT_TRUE(platform_);
        platform::InstallServices(platform_.get());
        game = std::make_unique<TGame>();
        Game = game.get();
        profiles = root + "/profiles/";
        std::filesystem::create_directories(profiles);
        game->SetProfilePath(profiles);
    }
    void TearDown() override {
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
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Every file and folder below root, relative to it.
    std::set<std::string> Tree() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            names.insert(std::filesystem::relative(e.path(), root).string());
        return names;
    }

    std::string root, profiles;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<TGame> game;
};
