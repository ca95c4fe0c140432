/*
 * Checks the run statistics, first as figures read directly and then as lines written to a file
 * while frames run. The figures cover memory, live scene objects, textures and logged errors. The
 * second test drives a RunStats through Start, some frames and Stop, and then reads the file back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/RunStats.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::RunStats;

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class RunStatsTest : public TestSupport::EngineFixture {};

TEST_F(RunStatsTest, TheFiguresFollowTheLiveObjectsAndTheErrors) {
    // The counts cover more than this test creates, so later readings are compared with this one
    // and not with fixed numbers.
    const RunStats::Figures before = RunStats::Read();
    Engine::SceneObject* object = Engine::SceneObject::Create("counted");
    auto texture = std::make_unique<Engine::RenderTexture>(4, 4);
    // Muting the log must not stop errors from being counted.
    Engine::Log::SetEnabled(false);
    Engine::Log::Error("counted while muted");
    Engine::Log::SetEnabled(true);
    const RunStats::Figures during = RunStats::Read();
    EXPECT_GT(during.residentKiB, 0);
    EXPECT_EQ(during.sceneObjects, before.sceneObjects + 1);
    EXPECT_EQ(during.textures, before.textures + 1);
    EXPECT_EQ(during.errors, before.errors + 1);
    texture.reset();
    // Immediate destruction takes the object out of the count before the next reading, with no
    // frame in between.
    Engine::Object::DestroyImmediate(object);
    const RunStats::Figures after = RunStats::Read();
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.sceneObjects, before.sceneObjects);
}

TEST_F(RunStatsTest, ALineEachIntervalAndOneAtTheEnd) {
    TestSupport::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "stats.jsonl";
    {
        RunStats stats;
        // An interval of zero makes a line due in every frame: three steps give three lines, and
        // Stop adds a fourth, again for frame 3.
        ASSERT_TRUE(stats.Start(GetRuntime(), file.string(), std::chrono::seconds(0)));
        Step(3);
        stats.Stop();
        Step(2);  // stopped: no more lines
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    // The comma in the pattern keeps frame 1 from matching 10 or 11.
    EXPECT_NE(lines[0].find(R"("frame":1,)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[3].find(R"("frame":3,)"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find(R"("rss_kib":)"), std::string::npos);

    // Start does not create the folder, so it reports failure.
    RunStats unopened;
    EXPECT_FALSE(unopened.Start(GetRuntime(), (folder.Path() / "missing" / "stats.jsonl").string(),
                                std::chrono::seconds(60)));
}

}  // namespace
