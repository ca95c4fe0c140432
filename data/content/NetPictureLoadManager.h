#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/manager/NetLoadResponseType.h"
#include "engine/routine/Routine.h"
#include "framework/core/events/FinishLoadNetPictureDataListArgs.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace PelkoParade::QD {

// The gallery proxy's front for the paging loaders: one next-page request at a time, and the
// screens' after-finish event once the asker has its answer. Main thread only.
class NetPictureLoadManager final : public KavoFramWork::SceneSingleton<NetPictureLoadManager> {
public:
    using Callback = std::function<void(NetLoadResponseType, int)>;

    // Refreshes the class; Loading while a next-page request runs. The name only goes to logs.
    void LoadPictureListByPullDown(int classId, const std::string& className, Callback onFinish);
    // Asks for the class's next page; Loading while another one runs.
    void LoadPictureListByScrollUp(int classId, const std::string& className, Callback onFinish);
    // Whether a next-page request runs.
    bool IsScrollUpRunning() const { return m_IsScrollUpRunning; }

private:
    using Args = KestinGame::FinishLoadNetPictureDataListArgs;

    Engine::Routine ScrollUp(int classId, std::string className, Callback onFinish);
    static void LogEnd(NetLoadResponseType code, const std::shared_ptr<Args>& args,
                       const std::string& className);

    bool m_IsScrollUpRunning = false;
};

}  // namespace PelkoParade::QD
