#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/core/kernel/Subscription.h"
#include "game/jigsaw/ui/EdgeBtnInfo.h"

namespace KestinGame::Pelko::UI {

// The game view's edge-filter button: a click runs the handler it was given, and its look (one
// object per status, listed in the template) follows the board's filter and the border tiles
// left in the tray and on the table.
class EdgeBtn final : public Engine::Behaviour {
public:
    void OnInit(std::function<void()> handler);
    void OnBeforeShow();
    void OnBeforeHide();
    void Refresh();
    EdgeBtnStatus Status() const { return m_Status; }

    // The looks from the template; the first one of a status counts.
    std::vector<EdgeBtnInfo> configs;

private:
    EdgeBtnStatus CurrentStatus() const;

    std::map<EdgeBtnStatus, Engine::Ref<Engine::SceneObject>> configDic;
    Engine::Ref<Engine::Button> btn;
    std::function<void()> handler;
    EdgeBtnStatus m_Status = EdgeBtnStatus::Finished;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko::UI
