#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/core/events/GameLoadingFinishArgs.h"
#include "framework/core/events/GameLoadingStartArgs.h"
#include "framework/core/events/PayFinishArgs.h"
#include "framework/core/events/PayStartArgs.h"
#include "framework/core/events/PelkoGameViewExitReason.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/events/PictureItemClickArgs.h"
#include "framework/core/events/RequestOpenRewardWindowArgs.h"
#include "framework/core/events/SpecialJigsawFinishViewExitArgs.h"
#include "framework/core/events/SpecialJigsawGameViewExitArgs.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"
#include "game/jigsaw/core/ExitGameReason.h"
#include "game/jigsaw/events/PelkoCompletedArgs.h"
#include "game/jigsaw/events/PelkoExitArgs.h"
#include "screens/flow/PropRewardAniData.h"
#include "screens/road/FlowScreenLinks.h"
#include "services/export/PicSaveType.h"

namespace PelkoParade::UI {

// The flow between the picture lists and the jigsaw game: a tapped picture goes through the
// unlock window when it is locked, then the difficulty window; a loaded game replaces the
// gallery windows with the game view; the end of a game restores the screen the picture came
// from. Around it: interstitial pacing, the prompt checks after a game, the one-time multi-select
// unlock, saving and sharing finished pictures, the purchase mask and the start-up report to the
// platform. Subscribes once when made. Main thread only.
class UILogicController final : public KavoFramWork::Singleton<UILogicController> {
public:
    using CustomData = std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData>;
    using ViewExitReason = KestinGame::Pelko::UI::PelkoGameViewExitReason;

    static void SetScreenLinks(FlowScreenLinks links) { m_Links = std::move(links); }
    static ViewExitReason ReasonTranslate(KestinGame::ExitGameReason reason);
    // The save type of the difficulty chosen last.
    static KavoFramWork::PicSaveType CurrentSaveType();

    // Saves the finished picture with the save type of the difficulty chosen last; the size and
    // context are not used.
    void SavePicture(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                     const CustomData& customData);
    void SavePicture(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                     const CustomData& customData, KavoFramWork::PicSaveType saveType);
    // Shares the finished picture behind a short input mask.
    void SharePicture(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                      const CustomData& customData);
    void OpenConsentView() {}

    // The gain records of a reward-window request, as the reward windows take them.
    static std::vector<PropRewardAniData> RewardRecordsOf(
        const KestinGame::RequestOpenRewardWindowArgs& args);

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<UILogicController>;
    UILogicController() = default;

    void _OnDataInitFinish(const std::shared_ptr<KestinGame::DataInitFinishArgs>& args);
    void _OnSceneQuit(const std::string& sceneName);
    void OnJigsawExit(const std::shared_ptr<KestinGame::Pelko::PelkoExitArgs>& args);
    void OnJigsawCompleted(const std::shared_ptr<KestinGame::Pelko::PelkoCompletedArgs>& args);
    void OnPictureItemClick(const std::shared_ptr<KestinGame::PictureItemClickArgs>& args);
    void OnGameLoadingStart(const std::shared_ptr<KestinGame::GameLoadingStartArgs>& args);
    void OnGameLoadingFinish(const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args);
    void OnSpecialJigsawGameViewExit(const std::shared_ptr<KestinGame::SpecialJigsawGameViewExitArgs>& args);
    void OnBeforeSpecialJigsawFinishViewExit(
        const std::shared_ptr<KestinGame::SpecialJigsawFinishViewExitArgs>& args);
    void OnAfterSpecialJigsawFinishViewExit(
        const std::shared_ptr<KestinGame::SpecialJigsawFinishViewExitArgs>& args);
    void _OnRequestOpenRewardWindow(const std::shared_ptr<KestinGame::RequestOpenRewardWindowArgs>& args);
    void __OnPayStart(const std::shared_ptr<KestinGame::PayStartArgs>& args);
    void __OnPayFinsh(const std::shared_ptr<KestinGame::PayFinishArgs>& args);
    void GameViewClickReturnMainMeu();

    void BackToMainView(const CustomData& customData);
    void __CheckPopWindow();
    // An interstitial when the player has finished enough pictures and one is ready.
    void __ShowInterstitialAd();
    void TryUnlockMultiSelect();

    static inline FlowScreenLinks m_Links;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
