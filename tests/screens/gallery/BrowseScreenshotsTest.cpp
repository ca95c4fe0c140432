/*
 * Walks the browse screens in one long pass per screen size and compares each with a stored
 * picture. CaptureAll first prepares the data, then opens, shoots and hides one screen after
 * another, so each shot depends on the state the steps before it left: gems, saved progress, the
 * selected page and the sound setting. Shot does the waiting and comparing; ExpectTab and SpriteOf
 * check in the node tree what a picture alone would not explain.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/player/PlayerDataProxy.h"
#include "engine/ui/Image.h"
#include "framework/core/events/GameResponse.h"
#include "screens/flow/PanelView_UnlockFeatureView.h"
#include "screens/flow/Panel_GameSetting.h"
#include "screens/gallery/CategoryWindow.h"
#include "screens/gallery/NewDailyWindow.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/gallery/Panel_CategoryPicListView.h"
#include "tests/framework/loading/LoadersIdle.h"
#include "tests/screens/gallery/BrowseFixture.h"

namespace {

using namespace PelkoParade::UI;

// The browse screens at the phone and tablet sizes: each passes the layout check, shows its state
// and matches its reference.
class BrowseScreenshotsTest : public ScreenTests::BrowseFixture {
protected:
    void Shot(const std::string& name) {
        StepSeconds(0.1f);  // the shown cells ask for their thumbnails
        // The thumbnails are requested during the short step above; without it the loaders could
        // look idle before any work had begun. The name is printed on failure because one test
        // takes many shots.
        EXPECT_TRUE(StepUntil(TestSupport::LoadersIdle, true)) << name;
        StepSeconds(0.8f);
        // For example "browse-theme-list-1080x1920", so both sizes keep their own references.
        // m_Size must be set before the first shot.
        const std::string shot = "browse-" + name + "-" + m_Size;
        TestSupport::ScreenShot::Expect(shot + ".png", shot);
    }
    // The My Puzzles tab that shows its selected look, with the label in the selected colour.
    static void ExpectTab(PaintTagType type) {
        NewPaintedWindow* window = NewPaintedWindow::m_instance();
        EXPECT_EQ(window->GetCurTagType(), type);
        for (const auto& tab : window->tabs()) {
            const bool selected = tab->GetSceneObject()->FindChild("Selected")->GetActiveSelf();
            const Engine::Color label =
                tab->GetSceneObject()->FindChild("Label")->GetComponent<Engine::Text>()->GetColor();
            // Compares two flags per tab, so it fails both for a selected tab with a light label
            // and for an unselected one with a dark label. A red part below 0.5 counts as dark.
            EXPECT_EQ(selected, label.r < 0.5f)
                << tab->GetSceneObject()->GetName() << ": dark on the white pill";
        }
    }
    // A missing node and an inactive one both give "(hidden)". Just the part's own active flag is
    // read, not those of its parents.
    static std::string SpriteOf(const Engine::SceneObject& root, const std::string& path) {
        const Engine::SceneObject* part = root.FindChild(path);
        return part != nullptr && part->GetActiveSelf()
                   ? part->GetComponent<Engine::Image>()->GetSprite()->GetName()
                   : "(hidden)";
    }
    void Hide(const KavoFramWork::WindowClass* window) {
        Manager().HideWindow(window);
        // Lets the closing run out, so the window is not still in the next shot.
        StepSeconds(0.8f);
    }
    void PlaySome() {
        std::vector<std::string> names;
        for (const std::string& name : GalleryNames()) {
            // Theme entries share the gallery list but are no pictures to play, so they are left
            // out.
            if (name.rfind("theme:", 0) != 0) {
                names.push_back(name);
            }
        }
        for (std::size_t i = 0; i < names.size() && i < 5; ++i) {
            if (i < 3) {
                // The first three pictures are saved at progress 0.3, 0.5 and 0.7 and the next two
                // are finished, which gives both the unfinished and the finished tab something to
                // show.
                Get<PelkoParade::QD::PlayerDataProxy>()->OnSaveJigsawPlayData(
                    names[i], false, KestinGame::Pelko::PelkoMapSizeType::_64,
                    0.3f + 0.2f * static_cast<float>(i));
            } else {
                FinishPicture(names[i]);
            }
        }
    }
    void CaptureAll(const std::string& size) {
        m_Size = size;
        OpenGallery();
        ASSERT_TRUE(WaitForPictures());
        LoadAllThemes();
        ApplyGroupConfigWithThemeClass();
        PlaySome();
        // 12 gems are fewer than the theme's price of 30, so the detail view is shot with too few;
        // the 40 set before the unlock view are enough.
        SetGems(12);

        PanelView_FeatureListView::ShowView(true);
        Shot("theme-list");
        PanelView_FeatureThemeDetailView::ShowView(true, kPricedTheme, {});
        Shot("theme-detail");
        SetGems(40);
        PanelView_UnlockFeatureView::ShowView(DataHelper::GetNetFeatureConfig(kPricedTheme));
        Shot("theme-unlock");
        // Hidden in the reverse of the order they were shown, topmost first.
        Hide(&KavoFramWork::WindowClass::Of<PanelView_UnlockFeatureView>());
        Hide(&KavoFramWork::WindowClass::Of<PanelView_FeatureThemeDetailView>());
        Hide(&KavoFramWork::WindowClass::Of<PanelView_FeatureListView>());

        GameMainWindow::instance()->ChangeSelectPanel(GameMainWindowNavigateType::Mine, nullptr, false, 0.3f);
        Shot("my-works");
        ExpectTab(PaintTagType::notFinish);
        NewPaintedWindow::m_instance()->ScrollToOneTagType(PaintTagType::favorite, false);
        // Nothing in the preparation likes a picture, so this tab is shot in its empty state.
        Shot("my-works-liked-empty");
        ExpectTab(PaintTagType::favorite);
        NewPaintedWindow::m_instance()->ScrollToOneTagType(PaintTagType::finished, false);
        Shot("my-works-finished");
        ExpectTab(PaintTagType::finished);
        Panel_GameSetting::ShowView();
        Shot("settings");
        const Engine::SceneObject& settings =
            *Manager().GetWindow<Panel_GameSetting>(false, false)->GetSceneObject();
        EXPECT_EQ(SpriteOf(settings, "Content/Scroll/Terms/Icon"), "icon_terms");
        EXPECT_EQ(SpriteOf(settings, "Content/Scroll/Privacy/Icon"), "icon_privacy");
        EXPECT_EQ(SpriteOf(settings, "Content/Scroll/Sound/Icon"), "icon_sound") << "sound is on";
        // The click switches the sound off, which swaps the active node from Icon to IconOff. The
        // second click below switches it back on.
        Manager().GetWindow<Panel_GameSetting>(false, false)->item_Sound()->OnClick();
        Shot("settings-sound-off");
        EXPECT_EQ(SpriteOf(settings, "Content/Scroll/Sound/IconOff"), "icon_sound_off");
        EXPECT_EQ(SpriteOf(settings, "Content/Scroll/Sound/Icon"), "(hidden)");
        Manager().GetWindow<Panel_GameSetting>(false, false)->item_Sound()->OnClick();
        Hide(&KavoFramWork::WindowClass::Of<Panel_GameSetting>());
        // ShowUnhostedPage deactivates the gallery page and no other, so the gallery has to be the
        // selected page first; otherwise the my-works page could stay active along with the new
        // one.
        GameMainWindow::instance()->ChangeSelectPanel(GameMainWindowNavigateType::Gallery, nullptr, false,
                                                      0.3f);
        Step();

        auto* categories = ShowUnhostedPage<CategoryWindow>("CategoryWindow");
        Shot("categories");
        // Entry 1 is used because the group configuration puts the theme class at the front.
        // value() throws if the entry holds no category.
        Panel_CategoryPicListView::ShowView(true, categories->listItems()[1]->pictureClass().value(), true);
        Shot("category-popup");
        Hide(&KavoFramWork::WindowClass::Of<Panel_CategoryPicListView>());
        // The helper does not put away a page it showed earlier, so this one is switched off by
        // hand before the daily page comes up.
        categories->GetSceneObject()->SetActive(false);
        ShowUnhostedPage<NewDailyWindow>("NewDailyWindow");
        Shot("daily");
    }

    std::string m_Size;
};

TEST_F(BrowseScreenshotsTest, Phone) {
    CaptureAll("1080x1920");
}

TEST_F(BrowseScreenshotsTest, Tablet) {
    // Must come before the capture: the text passed below merely names the pictures and sets no
    // size.
    SetScreen(1536, 1920);
    CaptureAll("1536x1920");
}

}  // namespace
