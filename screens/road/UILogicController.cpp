/*
 * Turns game, loading, purchase and gallery events into window changes. OnInit subscribes the
 * handlers, and from then on control enters mostly through events. A tapped picture leads to the
 * difficulty window, directly or by way of the unlock window. A successful load stores the
 * picture's context in KGameSettings::customData_gameview, which the way back reads to reopen the
 * list it came from. Several screens are reached through the static m_Links, so SetScreenLinks has
 * to run before the events that need them.
 */
#include "screens/road/UILogicController.h"

#include <nlohmann/json.hpp>

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "data/net/ServerConfigHelper.h"
#include "data/picture/IPicData.h"
#include "data/player/AddPropInfo.h"
#include "engine/assets/Resources.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/startup/CSceneManager.h"
#include "framework/ui/UIManager.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "screens/flow/CommonAnimationRewardWindow.h"
#include "screens/flow/PanelView_LoadingMask.h"
#include "screens/flow/PopWindowShowCtrl.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "services/ads/GameADManager.h"
#include "services/bridge/JigsawConfig.h"
#include "services/bridge/SDKManager.h"
#include "services/export/PicSaver.h"
#include "services/export/ShareManager.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using KestinGame::KGameSettings;
using KestinGame::UIBridge;
using KestinGame::Pelko::PelkoResponse;
using QD::DataHelper;

namespace {

// Screen links may be unset, and calling an empty std::function throws std::bad_function_call, so
// an unset link is skipped instead.
void Call(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

UILogicController::ViewExitReason UILogicController::ReasonTranslate(KestinGame::ExitGameReason reason) {
    switch (reason) {
        case KestinGame::ExitGameReason::ReturnMenu:
            return ViewExitReason::ClickExit;
        case KestinGame::ExitGameReason::Finish:
            return ViewExitReason::Success;
    }
    // Any other reason ends here as none, which OnSpecialJigsawGameViewExit treats like a click on
    // exit, since it is not Success.
    return ViewExitReason::none;
}

// Reads the selection at the moment of the call, so choosing another difficulty before saving
// changes the save type.
KavoFramWork::PicSaveType UILogicController::CurrentSaveType() {
    return KavoFramWork::PicSaveTypeOf(KestinGame::TotalGameCtrl::Instance()->CurSelectMapSize);
}

void UILogicController::OnInit() {
    // The handlers capture this as a raw pointer, so the subscriptions must not outlive the
    // controller; they are kept in its own member.
    auto& subs = m_Subscriptions;
    subs.push_back(GameResponse::Common::onDataInitFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::DataInitFinishArgs>& a) { _OnDataInitFinish(a); }));
    // Without a scene manager at this point the scene-quit handler is left out, and nothing here
    // adds it later.
    if (auto* scenes = KavoFramWork::CSceneManager::Instance()) {
        subs.push_back(
            scenes->act_onSceneChange_Quit.Subscribe([this](const std::string& s) { _OnSceneQuit(s); }));
    }
    subs.push_back(PelkoResponse::onJigsawExit.Subscribe(
        [this](const std::shared_ptr<KestinGame::Pelko::PelkoExitArgs>& a) { OnJigsawExit(a); }));
    subs.push_back(PelkoResponse::onJigsawCompleted.Subscribe(
        [this](const std::shared_ptr<KestinGame::Pelko::PelkoCompletedArgs>& a) { OnJigsawCompleted(a); }));
    subs.push_back(UIBridge::onPictureItemClick.Subscribe(
        [this](const std::shared_ptr<KestinGame::PictureItemClickArgs>& a) { OnPictureItemClick(a); }));
    subs.push_back(UIBridge::onGameLoadingStart.Subscribe(
        [this](const std::shared_ptr<KestinGame::GameLoadingStartArgs>& a) { OnGameLoadingStart(a); }));
    subs.push_back(UIBridge::onGameLoadingFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& a) { OnGameLoadingFinish(a); }));
    subs.push_back(UIBridge::onSpecialJigsawGameViewExit.Subscribe(
        [this](const std::shared_ptr<KestinGame::SpecialJigsawGameViewExitArgs>& a) {
            OnSpecialJigsawGameViewExit(a);
        }));
    subs.push_back(UIBridge::onBeforeSpecialJigsawFinishViewExit.Subscribe(
        [this](const std::shared_ptr<KestinGame::SpecialJigsawFinishViewExitArgs>& a) {
            OnBeforeSpecialJigsawFinishViewExit(a);
        }));
    subs.push_back(UIBridge::onAfterSpecialJigsawFinishViewExit.Subscribe(
        [this](const std::shared_ptr<KestinGame::SpecialJigsawFinishViewExitArgs>& a) {
            OnAfterSpecialJigsawFinishViewExit(a);
        }));
    subs.push_back(UIBridge::onRequestOpenRewardWindow.Subscribe(
        [this](const std::shared_ptr<KestinGame::RequestOpenRewardWindowArgs>& a) {
            _OnRequestOpenRewardWindow(a);
        }));
    subs.push_back(GameResponse::Common::onPayStart.Subscribe(
        [this](const std::shared_ptr<KestinGame::PayStartArgs>& a) { __OnPayStart(a); }));
    subs.push_back(GameResponse::Common::OnPayFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::PayFinishArgs>& a) { __OnPayFinsh(a); }));
    subs.push_back(KestinGame::Pelko::UI::PelkoUIBridge::NormalJigsaw::GameViewClickReturnMainMeu.Subscribe(
        [this] { GameViewClickReturnMainMeu(); }));
    // The finish view saves and shares through this controller.
    KestinGame::Pelko::UI::PanelView_GameFinish::SetPictureActions(
        [](const std::string& picName, KestinGame::Pelko::PelkoMapSizeType size,
           const CustomData& customData) {
            // These callbacks are stored outside the controller and look it up on each call
            // instead of capturing this. If it no longer exists, the request is dropped and no new
            // controller is made.
            if (auto* self = InstanceNotAutoCreate()) {
                self->SavePicture(picName, size, customData);
            }
        },
        [](const std::string& picName, KestinGame::Pelko::PelkoMapSizeType size,
           const CustomData& customData) {
            if (auto* self = InstanceNotAutoCreate()) {
                self->SharePicture(picName, size, customData);
            }
        });
}

void UILogicController::OnPictureItemClick(const std::shared_ptr<KestinGame::PictureItemClickArgs>& args) {
    if (!args || !args->picData || args->picData->GetPicNameID().empty()) {
        return;
    }
    // Both shared pointers are copied because the unlock window's callback below may run after the
    // event arguments are gone; the lambda's copies keep picture and context alive until then.
    std::shared_ptr<QD::IPicData> picture = args->picData;
    CustomData customData = args->customData;
    if (DataHelper::GetPicUnlokData(picture.get(), false)) {
        Panel_LevelSelectView::ShowView(picture, customData);
        return;
    }
    // A locked picture reaches the same difficulty window, but through the callback handed to the
    // unlock window.
    Panel_UnlockPicView::ShowView(picture->GetPicNameID(), customData, [picture, customData] {
        Panel_LevelSelectView::ShowView(picture, customData);
    });
}

void UILogicController::OnGameLoadingStart(const std::shared_ptr<KestinGame::GameLoadingStartArgs>&) {
    __ShowInterstitialAd();
}

void UILogicController::OnGameLoadingFinish(const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args) {
    // A failed load returns before any window is touched, so the gallery stays as it was.
    if (!args || !args->success) {
        return;
    }
    if (auto* manager = KavoFramWork::UIManager::Instance()) {
        manager->HideWindow<GameMainWindow>(true);
    }
    Call(m_Links.hidePictureListPopups);
    // Stored before the game view opens, so the view's start-up code can read it; OnJigsawExit and
    // GameViewClickReturnMainMeu use it later.
    KGameSettings::customData_gameview = args->customData;
    Call(m_Links.showGameView);
}

void UILogicController::GameViewClickReturnMainMeu() {
    BackToMainView(KGameSettings::customData_gameview);
}

void UILogicController::BackToMainView(const CustomData& customData) {
    KavoFramWork::UIManager::Instance()->ShowWindow<GameMainWindow>();
    if (!customData) {
        return;
    }
    // The main window is already shown, so a context of another view type simply leaves the player
    // there. A category needs both its class and a set link, and showCategory is tested by hand
    // because Call takes functions without arguments.
    if (customData->picViewType == PicViewType::FeatureDetail) {
        Call(m_Links.showLastTheme);
    } else if (customData->picViewType == PicViewType::Category && customData->pictureClass &&
               m_Links.showCategory) {
        m_Links.showCategory(*customData->pictureClass);
    }
}

void UILogicController::OnJigsawExit(const std::shared_ptr<KestinGame::Pelko::PelkoExitArgs>& args) {
    if (!args) {
        return;
    }
    // The special exit event is raised from the stored game settings. This controller subscribes
    // to it too, so hiding the game view happens in OnSpecialJigsawGameViewExit, not here.
    if (UIBridge::onSpecialJigsawGameViewExit.HasSubscribers()) {
        auto exit = std::make_shared<KestinGame::SpecialJigsawGameViewExitArgs>();
        exit->exitReason = ReasonTranslate(args->reason);
        exit->levelName = KGameSettings::picName;
        exit->customData = KGameSettings::customData_gameview;
        UIBridge::onSpecialJigsawGameViewExit.Invoke(exit);
    }
    if (args->reason == KestinGame::ExitGameReason::Finish) {
        TryUnlockMultiSelect();
    }
}

void UILogicController::TryUnlockMultiSelect() {
    using KestinGame::Pelko::PelkoGameCtrl;
    // A stored switch value of either kind ends the automatic unlock, so a choice already saved is
    // not overwritten. Otherwise the finished count has to reach the configured one: with 5
    // configured, 4 finished pictures do nothing and the fifth turns the switch on.
    if (KavoFramWork::GamePrefs::HasKey(PelkoGameCtrl::kMultiSelectSwitchKey) ||
        DataHelper::GetAllFinishPicCount() < QD::ServerConfigHelper::OpenMultiSelectLevelCount()) {
        return;
    }
    if (auto* jigsaw =
            KestinGame::TotalGameCtrl::Instance()->TryGetGameCtrl<PelkoGameCtrl>(KestinGame::KGame::Jigsaw)) {
        jigsaw->SetMultiSelectSwitch(true);
    }
}

void UILogicController::OnSpecialJigsawGameViewExit(
    const std::shared_ptr<KestinGame::SpecialJigsawGameViewExitArgs>& args) {
    Call(m_Links.hideGameView);
    // After a success the prompts and the ad are left to OnAfterSpecialJigsawFinishViewExit, once
    // the finish view has closed. Running them here as well would put them over that view and ask
    // twice for one game.
    if (args && args->exitReason != ViewExitReason::Success) {
        __CheckPopWindow();
        __ShowInterstitialAd();
    }
}

void UILogicController::OnJigsawCompleted(const std::shared_ptr<KestinGame::Pelko::PelkoCompletedArgs>&) {
    Call(m_Links.showGameFinish);
    // Reset after the finish view is opened, so code run by that link still sees the finished
    // game's parameter, while the next game starts from Normal.
    KGameSettings::jigsawEnterParam = KestinGame::Pelko::PelkoEnterParam::Normal;
    QD::GlobalData::SetUserHaveSawNewPlayerGuide(true);
}

void UILogicController::OnBeforeSpecialJigsawFinishViewExit(
    const std::shared_ptr<KestinGame::SpecialJigsawFinishViewExitArgs>& args) {
    // The main view is brought back before the finish view exits; the prompts and the ad follow in
    // the handler for the event after it. Missing arguments still lead to the main window, just
    // without a list to reopen.
    BackToMainView(args ? args->customData : nullptr);
}

void UILogicController::OnAfterSpecialJigsawFinishViewExit(
    const std::shared_ptr<KestinGame::SpecialJigsawFinishViewExitArgs>&) {
    __CheckPopWindow();
    __ShowInterstitialAd();
}

void UILogicController::__CheckPopWindow() {
    PopWindowShowCtrl::Instance()->CheckToShowCommentWindow();
    PopWindowShowCtrl::Instance()->CheckToShowNotificationWindow();
}

void UILogicController::__ShowInterstitialAd() {
    // The configuration may not exist yet, and asking for it here must not create it, so the
    // default threshold stands in.
    const auto* config = Trell::Jigsaw::JigsawConfig::InstanceNotAutoCreate();
    const int freeAd =
        config != nullptr ? config->GetFreeAdCount() : Trell::Jigsaw::JigsawConfig::kDefaultFreeAd;
    auto* ads = SDK::GameADManager::Instance();
    // The threshold is inclusive: with 3 free pictures, a player with 2 finished sees no ad and
    // one with 3 does. An ad that isn't ready is skipped, not queued, and callers carry on either
    // way.
    if (DataHelper::GetAllFinishPicCount() >= freeAd && ads->IsIVReady()) {
        ads->PlayIV();
    }
}

void UILogicController::SavePicture(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                                    const CustomData& customData) {
    SavePicture(picName, sizeType, customData, CurrentSaveType());
}

void UILogicController::SavePicture(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType,
                                    const CustomData&, KavoFramWork::PicSaveType saveType) {
    // An empty name ends the request silently; the caller gets no result in either case.
    if (!picName.empty()) {
        KestinGame::PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType(picName, false,
                                                                                            saveType);
    }
}

void UILogicController::SharePicture(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType,
                                     const CustomData&) {
    if (picName.empty()) {
        return;
    }
    // The mask goes up before sharing starts, so it is also taken down properly if the callback
    // runs at once. The callback ignores its result, so failure and success both remove the mask.
    PanelView_LoadingMask::ShowView(false, false, 1.0f, 3.0f, 0.6f, true, {});
    KestinGame::ShareManager::Instance()->SharePicToSocial(picName,
                                                           [](bool) { PanelView_LoadingMask::HideView(); });
}

void UILogicController::__OnPayStart(const std::shared_ptr<KestinGame::PayStartArgs>&) {
    PanelView_LoadingMask::ShowView(true, true, 6.0f, 0.0f, 0.6f, false, {});
}

void UILogicController::__OnPayFinsh(const std::shared_ptr<KestinGame::PayFinishArgs>&) {
    // The result is not looked at, so a failed purchase lifts the mask raised by __OnPayStart just
    // as a successful one does.
    PanelView_LoadingMask::HideView();
}

void UILogicController::_OnDataInitFinish(const std::shared_ptr<KestinGame::DataInitFinishArgs>&) {
    // The flag travels as text, so a new user gives {"IsNew":"1"} and not a JSON boolean or
    // number.
    const nlohmann::json info{{"IsNew", QD::GlobalData::isNewUser ? "1" : "0"}};
    SDK::SDKManager::Instance()->MarkGameInitFinish(info.dump());
}

// Runs on each scene quit reported, whatever the scene's name, to release assets no longer in use.
void UILogicController::_OnSceneQuit(const std::string&) {
    Engine::Resources::UnloadUnusedAssets();
}

std::vector<PropRewardAniData> UILogicController::RewardRecordsOf(
    const KestinGame::RequestOpenRewardWindowArgs& args) {
    std::vector<PropRewardAniData> records;
    for (const auto& info : args.PropInfos) {
        // Missing entries and counts of zero or less have no gain to animate, so the result can be
        // shorter than the request, or empty.
        if (!info || info->count <= 0) {
            continue;
        }
        // The start value is worked back from the current count, so the props must be credited
        // before the request is raised. With 7 owned after a gain of 3, the record runs from 4 to
        // 7.
        const int now = DataHelper::GetPropCount(info->type);
        records.push_back({info->type, now - info->count, now});
    }
    return records;
}

void UILogicController::_OnRequestOpenRewardWindow(
    const std::shared_ptr<KestinGame::RequestOpenRewardWindowArgs>& args) {
    // A request made before the player data is ready is dropped, not kept for later, because the
    // counts it would read are not loaded.
    if (!args || !QD::GlobalData::dataInitFinished || args->PropInfos.empty()) {
        return;
    }
    std::vector<PropRewardAniData> records = RewardRecordsOf(*args);
    // Tested again because a non-empty request may hold nothing but skipped entries, and an empty
    // reward window would then be queued.
    if (!records.empty()) {
        CommonAnimationRewardWindow::Queue({args->a_reason, std::move(records)});
    }
}

}  // namespace PelkoParade::UI
