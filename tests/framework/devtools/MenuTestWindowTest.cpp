#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/devtools/DevSwitch.h"
#include "framework/devtools/MenuTestWindow.h"
#include "framework/ui/AttentionWindow.h"
#include "framework/ui/PopManager.h"
#include "tests/framework/ui/WindowFixture.h"

namespace {

using namespace KavoFramWork;

class MenuTestWindowTest : public WindowTestSupport::WindowFixture {
protected:
    // The window's log lines, without its title.
    static std::vector<std::string> Logged(MenuTestWindow& window) {
        auto* text = window.GetSceneObject()->FindChild("Panel/txt_show")->GetComponent<Engine::Text>();
        std::vector<std::string> lines;
        std::istringstream stream(text->GetText());
        std::string line;
        std::getline(stream, line);
        while (std::getline(stream, line)) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(MenuTestWindowTest, TheQueueServesHighPrioritiesFirstAndWaitsForTheWindow) {
    EXPECT_EQ(MenuTestWindow::ShowView(), nullptr);  // the developer switch is off
    GetRuntime().GetSettings().Set(DevSwitch::kSetting, "true");
    MenuTestWindow* window = MenuTestWindow::ShowView();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(PopManager::Instance()->GetActive(PopWindowScene::Menu));
    Press({540, 450});  // a tap on the test button, at the foot of the panel
    Release({540, 450});
    Step(60);  // 1 s: action 0 ran, action 4 is waiting for its 3 s
    EXPECT_EQ(Logged(*window), (std::vector<std::string>{"----> 0", "----> 4"}));
    EXPECT_FALSE(Manager().IsWindowShown<AttentionWindow>());
    Step(180);
    EXPECT_TRUE(Manager().IsWindowShown<AttentionWindow>());
    Step(120);  // the window stays until it is closed
    EXPECT_EQ(Logged(*window), (std::vector<std::string>{"----> 0", "----> 4"}));
    Manager().HideWindow<AttentionWindow>(false);
    Step(60);
    EXPECT_EQ(Logged(*window),
              (std::vector<std::string>{"----> 0", "----> 4", "----> 1", "----> 2", "----> 3"}));

    Manager().HideWindow<MenuTestWindow>(false);
    EXPECT_FALSE(PopManager::Instance()->GetActive(PopWindowScene::Menu));
}

}  // namespace
