#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"
#include "game/jigsaw/events/GameProcessChangedArgs.h"
#include "game/jigsaw/events/PelkoInitFinishArgs.h"
#include "game/jigsaw/events/PelkoInitStartArgs.h"

namespace PelkoParade::UI {

// Starts a game for the difficulty window and turns the jigsaw core's loading events into the
// screens' loading events, adding the start context of the game to the finish event. Each
// screen event is raised only when it has listeners. Main thread only.
class GameLoadingCtrl final : public KavoFramWork::Singleton<GameLoadingCtrl> {
public:
    using CustomData = std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData>;

    // Keeps the name and context, then enters the game with its saved record.
    void StartLoading(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                      CustomData customData);
    const CustomData& LastCustomData() const { return m_customData; }

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<GameLoadingCtrl>;
    GameLoadingCtrl() = default;

    void OnJigsawInitStart(const std::shared_ptr<KestinGame::Pelko::PelkoInitStartArgs>& args);
    void OnGameProcessChanged(const KestinGame::Pelko::GameProcessChangedArgs& args);
    void OnJgisawInitFinished(const std::shared_ptr<KestinGame::Pelko::PelkoInitFinishArgs>& args);

    std::string m_picName;
    CustomData m_customData;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
