#include "framework/core/persistence/BaseDataProxy.h"

#include "engine/log/Log.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/SaveCommitter.h"

namespace KavoFramWork {

BaseDataProxy::BaseDataProxy()
    : m_SaveSource([this] {
          WriteToFileByProxyVersion(ProxyRecordVersion());
          return std::vector<Engine::FileCommit::Change>{};
      }) {}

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

void BaseDataProxy::Save(int) {
    if (GetSaveData() != nullptr && !GetSavePath().empty()) {
        m_SaveSource.MarkChanged();
    }
}

void BaseDataProxy::RealWriteToFile(IEventData*) {
    Save(0);
    if (SaveCommitter* committer = SaveCommitter::Get()) {
        committer->CommitNow();
    }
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
    SaveFile::CommitRecord(GetFileSavePath(), *record);
}

}  // namespace KavoFramWork
