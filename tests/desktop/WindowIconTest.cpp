// The window's icon: the picture of the data folder, or the drawn star when there is none.
#include "Process.h"

#include "platform/Platform.h"
#include "platform/SdlDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class WindowIcon : public TempFolderTest {};

TEST_F(WindowIcon, TheWindowWearsTheIconPictureOrTheDrawnStar) {
    const std::string picture = std::string(DUSTRUNNER_DATA_DIR) + "/icon.png";
    if (!std::filesystem::exists(picture)) GTEST_SKIP() << "the game's data folder is not built";
    auto p = platform::Platform::Create(platform::PlatformOptions::Headless(root));
    ASSERT_TRUE(p);
    auto& d = p->sdlDisplay();
    int w = -1, h = -1;
    d.SetIconFile(picture);
    d.SetIcon(); // no window yet: nothing to give it to
    d.IconSize(w, h);
    EXPECT_EQ(w, 0);
    ASSERT_TRUE(d.OpenWindow(800, 600, 60));

    const struct {
        std::string file;
        int size;
    } cases[] = {
        {picture, 128},
        {"", 32},
        {root + "/missing.png", 32},
        {root + "/broken.png", 32},
    };
    std::ofstream(root + "/broken.png") << "not a picture";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        d.SetIconFile(c.file);
        d.SetIcon();
        d.IconSize(w, h);
        EXPECT_EQ(w, c.size);
        EXPECT_EQ(h, c.size);
    }
}

} // namespace
