#include "framework/core/persistence/BaseDataProxy.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

BaseDataProxy::BaseDataProxy() = default;

BaseDataProxy::~BaseDataProxy() = default;

void BaseDataProxy::Init() {
    m_UpgradeSave = onAct_Upgrade.Subscribe([this] { SaveDataImmediately(); });
}

void BaseDataProxy::CheckDataVersion() {
    BaseSaveData* record = GetSaveData();
    if (record != nullptr && record->DoCheck()) {
        Save(0);
    }
}

void BaseDataProxy::Save(int delayMs) {
    if (GetSaveData() == nullptr || GetSavePath().empty()) {
        return;
    }
    float now = Engine::Time::UnscaledTime();
    if (delayMs != 0 && _lastSaveTime > now) {
        return;
    }
    if (delayMs > 0) {
        _lastSaveTime = now + static_cast<float>(delayMs) * 0.001f;
        std::weak_ptr<bool> alive = m_Alive;
        RoutineController::DelayDoAction(static_cast<float>(delayMs) * 0.001f, false, [this, alive] {
            if (!alive.expired()) {
                WriteNow();
            }
        });
        return;
    }
    WriteNow();
}

void BaseDataProxy::RealWriteToFile(IEventData*) {
    WriteNow();
}

void BaseDataProxy::WriteNow() {
    _lastSaveTime = Engine::Time::UnscaledTime();
    WriteToFileByProxyVersion(ProxyRecordVersion());
}

void BaseDataProxy::WriteToFileByProxyVersion(int version) {
    BaseSaveData* record = GetSaveData();
    if (record == nullptr || GetSavePath().empty()) {
        return;
    }
    if (version != 1) {
        Engine::Log::Error(TypeName::Short(typeid(*this)) + " " + std::to_string(version) +
                           " 版本写入没有写！！！");
        return;
    }
    SaveFile::WriteRecordText(GetFileSavePath(), record->ToJsonText());
}

}  // namespace KavoFramWork
