#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/devtools/FPSDisplay.h"
#include "tests/support/EngineFixture.h"

namespace {

using KavoFramWork::FPSDisplay;

class FPSDisplayTest : public TestSupport::EngineFixture {
protected:
    FPSDisplay* MakeDisplay() {
        auto* display = Engine::SceneObject::Create("FPS")->AddComponent<FPSDisplay>();
        Step();
        return display;
    }
};

// The clock's step is the frame time: each reading is the mean rate of the frames since the last.
TEST_F(FPSDisplayTest, ReadingsFollowTheVirtualClock) {
    FPSDisplay* display = MakeDisplay();
    EXPECT_EQ(FPSDisplay::Instance(), display);
    EXPECT_EQ(display->startRect, (Engine::Rect{0, 0, 65, 30}));
    Step(31);  // the first wait of 0.5 s ends
    EXPECT_EQ(display->Text(), "60");
    EXPECT_EQ(display->CurrentColor(), (Engine::Color{0, 1, 0, 0.6f}));

    // A reading just after a change still holds frames of the old rate: look at a later one.
    GetClock().SetStep(1.0 / 20.0);
    Step(30);
    EXPECT_EQ(display->Text(), "20");
    EXPECT_EQ(display->CurrentColor(), FPSDisplay::ColorFor(20));
    GetClock().SetStep(0.1);
    Step(15);
    EXPECT_EQ(display->Text(), "10");
    EXPECT_EQ(display->CurrentColor(), (Engine::Color{1, 0, 0, 0.6f}));

    display->nbDecimal = 12;         // used as 10
    GetClock().SetStep(1.0 / 64.0);  // exact in binary, so that ten decimals show no rounding
    Step(96);
    EXPECT_EQ(display->Text(), "64.0000000000");
    display->nbDecimal = -1;
    Step(33);
    EXPECT_EQ(display->Text(), "64");
}

TEST_F(FPSDisplayTest, APausedGameKeepsTheShownValue) {
    FPSDisplay* display = MakeDisplay();
    Step(31);
    ASSERT_EQ(display->Text(), "60");
    Engine::Time::SetTimeScale(0.0f);
    Step(120);  // frames of a paused game count as 30 each, but no reading is taken
    EXPECT_EQ(display->Text(), "60");
    Engine::Time::SetTimeScale(1.0f);
    Step(31);
    EXPECT_NE(display->Text(), "60");  // the first reading after the pause holds the paused frames
}

TEST_F(FPSDisplayTest, ColoursAndFileNames) {
    struct Row {
        float fps;
        Engine::Color color;
    };
    const Engine::Color yellow{1, 0.92156863f, 0.015686275f, 0.6f};
    for (Row row :
         {Row{24.01f, {0, 1, 0, 0.6f}}, Row{24, yellow}, Row{15.01f, yellow}, Row{15, {1, 0, 0, 0.6f}}}) {
        EXPECT_EQ(FPSDisplay::ColorFor(row.fps), row.color) << row.fps;
    }
    std::tm local{};
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    EXPECT_EQ(FPSDisplay::FpsFileName(local), "FPS_3_5_9_7.txt");

    FPSDisplay* display = MakeDisplay();
    display->OpenFpsFile();
    display->WriteToFile(59.96f, 12);
    display->WriteToFile(30.0f, 12);
    display->SaveToStringBuilder(12.34f, 3);
    EXPECT_EQ(display->BuiltText(), "12.3\n");
    std::filesystem::path written;
    for (const auto& entry : std::filesystem::directory_iterator(Folder().Path())) {
        if (entry.path().filename().string().starts_with("FPS_")) {
            written = entry.path();
        }
    }
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.parent_path(), std::filesystem::path(FPSDisplay::GenerateFpsFilePath()).parent_path());
    std::ifstream file(written);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "60.0\n30.0\n");
}

}  // namespace
