#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/FileBytes.h"
#include "engine/render/ImageCodec.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using namespace Engine;

// Runs the program with the arguments (no shell); its exit code, or -1 when it could not run.
int RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The pixel at (x, y) counted from the bottom-left of a decoded screenshot.
Color32 PixelAt(const DecodedImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(image.height - 1 - y) * image.width + x];
}

bool IsGreenTile(Color32 pixel) {
    return pixel.g > 150 && pixel.r < 100 && pixel.b < 100;
}

// The demo program, headless: a script drags the green tile from the middle of the screen to
// the upper right and takes a screenshot before and after.
TEST(DemoDragTest, ScriptedDragMovesTheTileInTheScreenshot) {
    TestSupport::TempFolder folder;
    const std::string before = (folder.Path() / "before.png").string();
    const std::string after = (folder.Path() / "after.png").string();
    const std::string script = (folder.Path() / "drag.script").string();
    std::ofstream(script) << "wait 2\nscreenshot " << before
                          << "\ndrag 540 960 800 1400 0.5\nwait 2\nscreenshot " << after << "\n";

    ASSERT_EQ(RunProgram({ENGINE_DEMO_PATH, "--headless", "--script", script, "--data-dir",
                          (folder.Path() / "data").string()}),
              0);

    for (const auto& [file, atStart] : {std::pair{before, true}, std::pair{after, false}}) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(FileBytes::Read(file, bytes, error)) << error;
        std::optional<DecodedImage> shot = ImageCodec::Decode(bytes);
        ASSERT_TRUE(shot.has_value());
        ASSERT_EQ(shot->width, 1080);
        EXPECT_EQ(IsGreenTile(PixelAt(*shot, 540, 960)), atStart) << file;
        EXPECT_EQ(IsGreenTile(PixelAt(*shot, 800, 1400)), !atStart) << file;
        EXPECT_EQ(IsGreenTile(PixelAt(*shot, 880, 1480)), !atStart) << file;  // the whole tile moved
        EXPECT_FALSE(IsGreenTile(PixelAt(*shot, 960, 1400))) << file;         // and only 200 pixels of it
    }
}

// Dragged onto the blue tile (drawn above it until then), the green tile draws on top of it.
TEST(DemoDragTest, DraggedTileDrawsAboveTheOthers) {
    TestSupport::TempFolder folder;
    const std::string shot = (folder.Path() / "over.png").string();
    const std::string script = (folder.Path() / "over.script").string();
    std::ofstream(script) << "wait 2\ndrag 540 960 840 560 0.5\nwait 2\nscreenshot " << shot << "\n";

    ASSERT_EQ(RunProgram({ENGINE_DEMO_PATH, "--headless", "--script", script, "--data-dir",
                          (folder.Path() / "data").string()}),
              0);

    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(FileBytes::Read(shot, bytes, error)) << error;
    std::optional<DecodedImage> image = ImageCodec::Decode(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(IsGreenTile(PixelAt(*image, 840, 560)));
}

}  // namespace
