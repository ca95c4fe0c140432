/*
 * Tests the category tab bar at two levels: the static sums for tab width and scroll position with
 * plain numbers, then a bar built from hand-made nodes. The fixture makes the scroll list and one
 * template tab, initialises the bar and records each click by name. SetData then does the work
 * under test: it makes or reuses tabs, sizes them by their labels and selects one by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/gallery/MyCategoryBar.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/UINodes.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::MyCategoryBar;
using PelkoParade::UI::MyCategoryItem;
using ScreenTests::UINodes;

TEST(CategoryTabWidth, LabelPlusMarginAtLeastTheMinimum) {
    // The width is the label plus 40, but at least 120. A label of 79 would give 119 and is raised
    // to 120, 80 gives exactly 120, and 300 gives 340.
    EXPECT_EQ(MyCategoryItem::TabWidth(0.0f), 120.0f);
    EXPECT_EQ(MyCategoryItem::TabWidth(79.0f), 120.0f);
    EXPECT_EQ(MyCategoryItem::TabWidth(80.0f), 120.0f);
    EXPECT_EQ(MyCategoryItem::TabWidth(300.0f), 340.0f);
}

TEST(CategoryBarMove, CentresTheTabAsFarAsTheListAllows) {
    EXPECT_EQ(MyCategoryBar::CentringPosition(900.0f, 1000.0f, 800.0f), 0.0f);  // tabs fit: no scroll
    EXPECT_EQ(MyCategoryBar::CentringPosition(100.0f, 1000.0f, 3000.0f), 0.0f);
    // The arguments are the tab's centre, the view width and the content width; the result runs
    // from 0 to 1 over the scrollable range: (1500 - 500) / (3000 - 1000) = 0.5. A centre of 100
    // would give -0.2 and 2900 would give 1.2, so both are held to the ends.
    EXPECT_FLOAT_EQ(MyCategoryBar::CentringPosition(1500.0f, 1000.0f, 3000.0f), 0.5f);
    EXPECT_EQ(MyCategoryBar::CentringPosition(2900.0f, 1000.0f, 3000.0f), 1.0f);
}

// A bar 1000 wide whose scroll content lines up copies of one tab.
class CategoryBarTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    CategoryBarTest() {
        Engine::SceneObject* canvas = UINodes::Canvas();
        Engine::SceneObject* barNode = UINodes::Node("Bar", canvas, {0, 0}, {1000, 120});
        Engine::SceneObject* scroll = UINodes::Node("Scroll", barNode, {0, 0}, {1000, 120});
        Engine::SceneObject* content = UINodes::Node("Content", scroll, {0, 0}, {0, 120});
        content->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(20.0f);
        // The content node starts with width 0 and takes its width from the tabs and the spacing.
        content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::FitMode::PreferredSize);
        auto* list = scroll->AddComponent<Engine::ScrollRect>();
        list->SetContent(static_cast<Engine::RectTransform*>(content->GetTransform()));
        list->SetViewport(static_cast<Engine::RectTransform*>(scroll->GetTransform()));
        list->SetHorizontal(true);
        Engine::SceneObject* tab = UINodes::Node("Tab", content, {0, 0}, {120, 100});
        for (const char* name : {"Select", "Normal"}) {
            UINodes::Node(name, tab, {0, 0}, {400, 100})->AddComponent<Engine::Text>();
        }
        Engine::SceneObject* button = UINodes::Node("Button", tab, {0, 0}, {120, 100});
        // The tab's touch area, drawn clear as the templates' empty images are.
        button->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
        button->AddComponent<Engine::Button>();
        // The bar is added and initialised last, once the scroll list and the template tab with
        // its two labels and button are in place.
        bar = barNode->AddComponent<MyCategoryBar>();
        bar->Init(40.0f, 40.0f);
        bar->m_clickAction = [this](const std::string& name) { clicked.push_back(name); };
    }
    MyCategoryBar* bar = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(CategoryBarTest, TabsAreMadeOnDemandSizedByLabelAndClickWithTheirName) {
    bar->SetData({"Art", "Landscapes and Mountains by the Sea"}, 1);
    ASSERT_EQ(bar->Tabs().size(), 2u);
    // The short label plus its margin stays under the minimum, while the long one must widen its
    // tab.
    EXPECT_EQ(bar->Tabs()[0]->Width(), 120.0f);
    EXPECT_GT(bar->Tabs()[1]->Width(), 120.0f);
    EXPECT_TRUE(bar->Tabs()[1]->IsSelected());
    EXPECT_FALSE(bar->Tabs()[0]->IsSelected());
    bar->Tabs()[0]
        ->GetSceneObject()
        ->FindChild("Button")
        ->GetComponent<Engine::Button>()
        ->GetOnClick()
        .Invoke();
    EXPECT_EQ(clicked, std::vector<std::string>{"Art"});

    // An index equal to the count changes nothing; fewer names hide the surplus tabs.
    bar->SetData({"A", "B"}, 2);
    // Two names allow the indexes 0 and 1. With 2 the whole call is dropped, names included, so
    // the first tab still reads "Art".
    EXPECT_EQ(bar->Tabs()[0]->showStr(), "Art");
    bar->SetData({"Only"}, 0);
    // The second tab object is kept and merely deactivated, so the size of Tabs() is not the
    // number of names shown.
    EXPECT_EQ(bar->Tabs().size(), 2u);
    EXPECT_FALSE(bar->Tabs()[1]->GetSceneObject()->GetActiveSelf());
    EXPECT_TRUE(bar->Tabs()[0]->IsSelected());
}

}  // namespace
