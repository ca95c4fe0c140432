/*
 * Receives storage failures from FileUtil, moves them to the main queue and limits how often a
 * message appears. A failure past the gap is shown directly; one inside it is stored, and a
 * delayed call to ShowDeferred shows it later. Both ways end in Show, which starts the next,
 * longer gap.
 */
#include "services/bridge/FileIOErrorListener.h"

#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/kernel/TaskHelper.h"
#include "services/bridge/SDKManager.h"
#include "services/seams/ServiceData.h"

namespace KestinGame {

namespace {

// The deferred message comes just after the gap has passed.
constexpr float kPastGapSeconds = 0.05f;

}  // namespace

void FileIOErrorListener::OnInit() {
    m_HandlerId = KavoFramWork::FileUtil::AddStorageFailureHandler([](StorageFailure failure) {
        KavoFramWork::TaskHelper::DispatchMainQueue([failure] {
            // The listener is looked up when the queued action runs, not captured, since it may be
            // gone by then.
            if (FileIOErrorListener* listener = InstanceNotAutoCreate()) {
                listener->OnStorageFailure(failure);
            }
        });
    });
}

FileIOErrorListener::~FileIOErrorListener() {
    KavoFramWork::FileUtil::RemoveStorageFailureHandler(m_HandlerId);
}

void FileIOErrorListener::OnStorageFailure(StorageFailure failure) {
    const float since = Engine::Time::UnscaledTime() - m_LastTriggerDistFullTime;
    if (since > m_CD_Duration) {
        Show(failure);
        return;
    }
    // Only the first failure in a gap starts the timer; later ones just replace the kind. With the
    // starting values -1 and 10, a failure at time 3 gives since 4 and a wait of 6.05 seconds.
    if (!m_Deferred) {
        KavoFramWork::RoutineController::DelayDoAction(m_CD_Duration - since + kPastGapSeconds, true, [] {
            if (FileIOErrorListener* listener = InstanceNotAutoCreate()) {
                listener->ShowDeferred();
            }
        });
    }
    m_Deferred = failure;  // the latest kind is the one shown
}

void FileIOErrorListener::ShowDeferred() {
    if (std::optional<StorageFailure> failure = m_Deferred) {
        // Emptied before showing, so that a failure in the next gap starts a timer again.
        m_Deferred.reset();
        Show(*failure);
    }
}

void FileIOErrorListener::Show(StorageFailure failure) {
    m_LastTriggerDistFullTime = Engine::Time::UnscaledTime();
    // The gap runs 10, 70, 130 seconds and so on, growing with each message.
    m_CD_Duration += kGapGrowthSeconds;
    const char* key = failure == StorageFailure::DiskFull ? kMessageKey : kNotWritableKey;
    KavoFramWork::RoutineController::DelayDoActionNextFrame([key] {
        if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
            bridge->ShowSystemMsgWindow("", ServiceData::GetLocalizationText(key));
        }
    });
}

}  // namespace KestinGame
