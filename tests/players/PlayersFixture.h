#pragma once

#include "HeadlessGameFixture.h"

#include <filesystem>
#include <set>
#include <string>

// The headless game with its profile folder at root/profiles/.
class PlayersFixture : public HeadlessGameFixture {
protected:
    void SetUp() override {
        HeadlessGameFixture::SetUp();
        if (HasFatalFailure()) return;
        profiles = root + "/profiles/";
        std::filesystem::create_directories(profiles);
        game->SetProfilePath(profiles);
    }
    // Every file and folder below root, relative to it.
    std::set<std::string> Tree() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            names.insert(std::filesystem::relative(e.path(), root).string());
        return names;
    }

    std::string profiles;
};
