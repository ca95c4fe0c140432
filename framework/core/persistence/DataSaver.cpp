#include "framework/core/persistence/DataSaver.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Guard.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/core/persistence/FileWriter.h"
#include "framework/core/persistence/GamePrefs.h"

namespace KavoFramWork {

namespace {

// Set for the life of one save; cleared however the save ends.
class SavingMark {
public:
    explicit SavingMark(bool& isSaving) : m_IsSaving(isSaving) { m_IsSaving = true; }
    ~SavingMark() { m_IsSaving = false; }
    SavingMark(const SavingMark&) = delete;
    SavingMark& operator=(const SavingMark&) = delete;

private:
    bool& m_IsSaving;
};

// Writes one proxy of the save list; a failing write is logged and the save goes on.
void WriteProxy(BaseDataProxy* proxy) {
    if (proxy != nullptr) {
        std::string what = "DataSaver: writing " + TypeName::Short(typeid(*proxy));
        Engine::Guard(what.c_str(), [proxy] { proxy->WriteToFile(); });
    }
}

void RaiseCheckPoint() {
    auto& checkPoint = KestinGame::GameResponse::Data::onSaveGameDataCheckPoint;
    if (checkPoint.HasSubscribers()) {
        checkPoint.Invoke(std::make_shared<KestinGame::SaveGameDataCheckPointArgs>());
    }
}

}  // namespace

void DataSaver::OnInit() {
    m_WillQuit =
        GameSystem::Instance()->onApplicationWillQuitCallback.Subscribe(this, [this] { OnWillQuit(); });
}

bool DataSaver::CanSaveData() const {
    return m_DataReady && m_DataReady() && !m_IsSaving;
}

std::vector<BaseDataProxy*> DataSaver::BuildSaveList() const {
    return m_SaveList ? m_SaveList() : std::vector<BaseDataProxy*>{};
}

void DataSaver::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData();
    }
}

void DataSaver::OnApplicationQuit() {
    SaveData();
}

void DataSaver::SaveData() {
    if (!CanSaveData()) {
        return;
    }
    SavingMark saving(m_IsSaving);
    FileWriter::Instance()->FlushWriteProcess(false);
    for (BaseDataProxy* proxy : BuildSaveList()) {
        WriteProxy(proxy);
    }
    RaiseCheckPoint();
    // The proxies' records land with the preferences, in one commit.
    GamePrefs::Save();
    GamePrefs::RealSave();
}

void DataSaver::ForceExit() {
    if (m_ForceExit) {
        m_ForceExit();
    }
}

void DataSaver::OnWillQuit() {
    if (!m_IsSaving) {
        StartRoutine(QuitSaveRoutine());
    }
}

Engine::Routine DataSaver::QuitSaveRoutine() {
    if (!CanSaveData()) {
        co_return;
    }
    {
        SavingMark saving(m_IsSaving);
        co_await Engine::NextFrame{};
        FileWriter::Instance()->FlushWriteProcess(false);
        co_await Engine::NextFrame{};
        for (BaseDataProxy* proxy : BuildSaveList()) {
            WriteProxy(proxy);
            co_await Engine::NextFrame{};
        }
        RaiseCheckPoint();
        co_await Engine::NextFrame{};
        GamePrefs::Save();
        GamePrefs::RealSave();
        co_await Engine::NextFrame{};
    }
    ForceExit();
}

}  // namespace KavoFramWork
