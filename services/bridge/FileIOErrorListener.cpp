#include "services/bridge/FileIOErrorListener.h"

#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/kernel/TaskHelper.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/bridge/SDKManager.h"
#include "services/seams/ServiceData.h"

namespace KestinGame {

void FileIOErrorListener::OnInit() {
    m_HandlerId = KavoFramWork::FileUtil::AddDiskFullHandler([] {
        KavoFramWork::TaskHelper::DispatchMainQueue([] {
            if (FileIOErrorListener* listener = InstanceNotAutoCreate()) {
                listener->OnDiskFullErrorMessageReceived();
            }
        });
    });
}

FileIOErrorListener::~FileIOErrorListener() {
    KavoFramWork::FileUtil::RemoveDiskFullHandler(m_HandlerId);
}

void FileIOErrorListener::OnDiskFullErrorMessageReceived() {
    const float now = Engine::Time::UnscaledTime();
    if (now - m_LastTriggerDistFullTime <= m_CD_Duration) {
        return;
    }
    m_LastTriggerDistFullTime = now;
    m_CD_Duration += kGapGrowthSeconds;
    KavoFramWork::RoutineController::DelayDoActionNextFrame([] {
        if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
            bridge->ShowSystemMsgWindow("", ServiceData::GetLocalizationText(kMessageKey));
        }
    });
}

}  // namespace KestinGame
