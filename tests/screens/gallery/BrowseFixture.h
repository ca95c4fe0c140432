#pragma once

#include <functional>
#include <string>

#include "data/manager/DataHelper.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "data/net/ServerConfig.h"
#include "data/net/TempData_FeatureConfig.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/ScrollView.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "tests/screens/gallery/GalleryFixture.h"

namespace ScreenTests {

// The main window over the fixture catalogue, with helpers for the theme, category, daily and
// my-works screens: loading every theme, setting the saved gems, reading the toast, waiting for
// thumbnails and showing a page the main window does not host.
class BrowseFixture : public GalleryFixture {
protected:
    using DataHelper = PelkoParade::QD::DataHelper;
    static constexpr const char* kPricedTheme = "theme_blooms";  // 30 gems
    static constexpr const char* kFreeTheme = "theme_peaks";
    static constexpr int kPricedThemePrice = 30;

    // Loads the theme pages until the server has no more.
    void LoadAllThemes() {
        Await([](auto done) { PelkoParade::QD::NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(done); });
        while (DataHelper::GetNetFeatureConfig(kFreeTheme) == nullptr) {
            const auto code = Await([](auto done) {
                PelkoParade::QD::NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(done);
            });
            ASSERT_EQ(code, Code::Success);
        }
    }
    // The catalogue's group configuration, which nothing requests in the game, with the theme
    // class (id 10, "Collections") put first; its image is that of the first category.
    static void ApplyGroupConfigWithThemeClass() {
        PelkoParade::QD::ServerConfig::Instance();
        const auto& group = ContentTests::FixtureCatalogue::Records()["groupConfig"];
        const std::string names = group["set_func_category_name_id"].get<std::string>();
        const std::string firstImage =
            names.substr(0, names.find('|')).substr(names.find(',', names.find(',') + 1) + 1);
        auto config = std::make_shared<KestinGame::FinishLoadGroupConfigArgs>();
        config->globalConfig["set_func_category_list"] =
            "10," + group["set_func_category_list"].get<std::string>();
        config->globalConfig["set_func_category_name_id"] = "Collections,10," + firstImage + "|" + names;
        KestinGame::GameResponse::NetLoad::onFinishLoadGroupConfig.Invoke(config);
    }
    // A theme of the given terms, dated now, with pictures "<id>_0" and on, whose thumbnails the server
    // lacks.
    static void AddTheme(const std::string& id, PelkoParade::QD::FeatureUnlockType type, int price,
                         int pictures) {
        PelkoParade::QD::TempData_FeatureConfig config;
        config.featureId = id;
        config.titleKey = "theme_title_" + id;
        config.unlockType = type;
        config.unlockNum = price;
        config.unlockDate = PelkoParade::QD::DateTime::FromTimePoint(DataHelper::GetTime());
        for (int i = 0; i < pictures; ++i) {
            auto picture = std::make_shared<PelkoParade::QD::TempData_FeaturePicture>();
            picture->picName = id + "_" + std::to_string(i);
            config.pics.push_back(std::move(picture));
        }
        DataHelper::UpdateFeatureConfig(config);
    }
    static void SetGems(int gems) {
        const int change = gems - DataHelper::GetPropCount(KestinGame::PropType::Gem);
        if (change != 0) {
            ASSERT_TRUE(DataHelper::AddPropCount(KestinGame::PropType::Gem, change,
                                                 PelkoParade::QD::PropChangedReason::Editor, false, true));
        }
        DataHelper::SetPropCount_Show(KestinGame::PropType::Gem, gems);
    }
    std::string ToastText() {
        auto* toast = Manager().GetWindow<PelkoParade::UI::PanelView_CommonTipView>(false, false);
        return toast != nullptr && toast->IsShown() ? toast->GetSceneObject()
                                                          ->FindChild("Content/Big")
                                                          ->GetComponent<Engine::Text>()
                                                          ->GetText()
                                                    : std::string();
    }
    void HideToast() {
        PelkoParade::UI::PanelView_CommonTipView::HideView();
        StepSeconds(0.6f);
    }
    // Every shown picture cell of the list has its thumbnail (and there is one).
    static bool CellsReady(KavoFramWork::ScrollView& view) {
        int cells = 0;
        int ready = 0;
        view.ForeachItem([&cells, &ready](KavoFramWork::ScrollViewItem& item) {
            auto* cell = dynamic_cast<PelkoParade::UI::GalleryMainListItem*>(&item);
            if (cell != nullptr && cell->ItemData() && cell->ItemData()->picData) {
                ++cells;
                ready += cell->PictureComp()->TextureIsReady() ? 1 : 0;
            }
        });
        return cells > 0 && ready == cells;
    }
    // The shown cell of the entry.
    template <class T>
    static T* CellAt(KavoFramWork::ScrollView& view, int index) {
        T* found = nullptr;
        view.ForeachItem([&found, index](KavoFramWork::ScrollViewItem& item) {
            if (found == nullptr && item.dataIndex() == index) {
                found = dynamic_cast<T*>(&item);
            }
        });
        return found;
    }
    static std::string TextOf(Engine::Text* label) {
        return label != nullptr ? label->GetText() : std::string();
    }
    // Puts a page of the main window's template that the window does not host in place of the
    // gallery page, as the main window would: init once, then the show hooks.
    template <class T>
    T* ShowUnhostedPage(const char* name) {
        Engine::SceneObject* pages =
            PelkoParade::UI::GameMainWindow::instance()->GetSceneObject()->FindChild("ScaleRoot");
        T* page = pages->FindChild(name)->GetComponent<T>();
        page->PanelInit();
        page->OnPanelInitEnd();
        PelkoParade::UI::NewGalleryWindow::m_instance()->GetSceneObject()->SetActive(false);
        page->OnBeforeShow();
        page->GetSceneObject()->SetActive(true);
        page->OnAfterShow();
        Step();
        return page;
    }
    // Lets the window slide in or out.
    void Settle() { StepSeconds(0.7f); }
};

}  // namespace ScreenTests
