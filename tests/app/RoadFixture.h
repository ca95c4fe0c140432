#pragma once

#include <memory>
#include <string>

#include "data/manager/DataHelper.h"
#include "data/manager/DataManager.h"
#include "data/picture/IPicData.h"
#include "data/player/PlayerDataProxy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/gallery/FeaturePicListItem.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/FullScreenAd.h"
#include "tests/app/BootFixture.h"

namespace RoadTests {

// The booted game on its gallery, with helpers that tap windows' parts and gallery cells by their
// place on screen, set the player's gems and progress records, and finish the shown ad.
class RoadFixture : public BootTests::BootFixture {
protected:
    using DataHelper = PelkoParade::QD::DataHelper;
    using PicPtr = std::shared_ptr<const PelkoParade::QD::IPicData>;

    // Boots and waits for the gallery with its thumbnails and for the ads to load.
    void OpenGallery() {
        Launch();
        ASSERT_TRUE(WaitForMainWindow());
        ASSERT_TRUE(StepUntil([] { return ReadyCell(false) != nullptr; }, true));
        StepSeconds(1.5f);
    }
    // A shown gallery cell with its thumbnail whose picture needs an unlock (or not), or null.
    static PelkoParade::UI::GalleryMainListItem* ReadyCell(bool locked) {
        PelkoParade::UI::GalleryMainListItem* found = nullptr;
        PelkoParade::UI::NewGalleryWindow::m_instance()->singlePicList()->scrollView()->ForeachItem(
            [&found, locked](KavoFramWork::ScrollViewItem& item) {
                auto* cell = dynamic_cast<PelkoParade::UI::GalleryMainListItem*>(&item);
                if (found != nullptr || cell == nullptr || !cell->ItemData() || !cell->ItemData()->picData ||
                    !cell->PictureComp()->TextureIsReady()) {
                    return;
                }
                const bool needsUnlock = !DataHelper::GetPicUnlokData(cell->ItemData()->picData.get(), false);
                if (needsUnlock == locked && OnScreen(*cell->GetSceneObject())) {
                    found = cell;
                }
            });
        return found;
    }
    static PicPtr PictureOf(PelkoParade::UI::GalleryMainListItem* cell) { return cell->ItemData()->picData; }
    // The theme's shown grid cell of the entry once its thumbnail is in, or null.
    static PelkoParade::UI::FeaturePicListItem* ReadyThemeCell(
        PelkoParade::UI::PanelView_FeatureThemeDetailView& detail, int index) {
        PelkoParade::UI::FeaturePicListItem* found = nullptr;
        detail.grid()->ForeachItem([&found, index](KavoFramWork::ScrollViewItem& item) {
            auto* cell = dynamic_cast<PelkoParade::UI::FeaturePicListItem*>(&item);
            if (cell != nullptr && item.dataIndex() == index && cell->PictureComp()->TextureIsReady()) {
                found = cell;
            }
        });
        return found;
    }
    static bool OnScreen(const Engine::SceneObject& object) {
        const Engine::Vector2 at = ScreenPointOf(object);
        return at.x > 0 && at.x < 1080 && at.y > 150 && at.y < 1600;
    }
    // Taps the object's centre, after the app's half-second tap guard.
    void TapObject(const Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        StepSeconds(0.6f);
        Tap(ScreenPointOf(*object));
    }
    // Taps the part at a path below a shown window.
    template <class W>
    void TapPart(const std::string& path) {
        W* window = Manager().GetWindow<W>(false, false);
        ASSERT_NE(window, nullptr);
        TapObject(window->GetSceneObject()->FindChild(path));
    }
    template <class W>
    static bool Shown() {
        return Manager().IsWindowShown<W>();
    }
    // Starts the shown difficulty window's game and waits for the board.
    void StartGame() {
        using PelkoParade::UI::Panel_LevelSelectView;
        ASSERT_TRUE(Shown<Panel_LevelSelectView>());
        TapPart<Panel_LevelSelectView>("Content/Bottom/StartGroup/StartButton");
        ASSERT_TRUE(StepUntil(
            [] {
                return Shown<KestinGame::Pelko::UI::PanelView_GameView>() && !Shown<Panel_LevelSelectView>();
            },
            true));
        StepSeconds(1.5f);
    }
    // Opens a free picture's board from the gallery.
    void OpenFreeBoard() {
        OpenGallery();
        auto* cell = ReadyCell(false);
        ASSERT_NE(cell, nullptr);
        TapObject(cell->GetSceneObject());
        StepSeconds(1.0f);
        StartGame();
    }
    // Completes every tile of a 36-piece board and waits for the finish view's reward.
    void FinishBoard() {
        for (int tile = 0; tile < 36; ++tile) {
            KestinGame::Pelko::PelkoResponse::CallFinishTileWithId_Free.Invoke(tile);
            StepSeconds(0.1f);
        }
        ASSERT_TRUE(StepUntil([] { return Shown<KestinGame::Pelko::UI::PanelView_GameFinish>(); }, true));
        StepSeconds(6.0f);
    }
    std::string ToastText() {
        auto* toast = Manager().GetWindow<PelkoParade::UI::PanelView_CommonTipView>(false, false);
        return toast != nullptr && toast->IsShown() ? toast->GetSceneObject()
                                                          ->FindChild("Content/Big")
                                                          ->GetComponent<Engine::Text>()
                                                          ->GetText()
                                                    : std::string();
    }
    static void SetGems(int gems) {
        const int change = gems - DataHelper::GetPropCount(KestinGame::PropType::Gem);
        if (change != 0) {
            ASSERT_TRUE(DataHelper::AddPropCount(KestinGame::PropType::Gem, change,
                                                 PelkoParade::QD::PropChangedReason::Editor, false, false));
        }
    }
    static PelkoParade::QD::PlayerDataProxy& Player() {
        return *PelkoParade::QD::DataManager::Instance()->GetData<PelkoParade::QD::PlayerDataProxy>();
    }
    // A progress record as a load and a save make it.
    static void Played(const std::string& picture, KestinGame::Pelko::PelkoMapSizeType size, float progress,
                       bool finished) {
        Player().OnJigsawInitFinish(true, picture, size, false);
        Player().OnSaveJigsawPlayData(picture, finished, size, progress);
    }
    static std::shared_ptr<AdsSdk::FullScreenAd> ShownAd() { return AdsSdk::AdsBackend::Get().GetShownAd(); }
    // Closes the shown ad, with its reward when asked, and lets its callback arrive.
    void FinishAd(bool reward) {
        auto ad = ShownAd();
        ASSERT_NE(ad, nullptr);
        if (reward) {
            ad->EarnReward();
        }
        ad->Close();
        StepSeconds(0.3f);
    }
};

}  // namespace RoadTests
