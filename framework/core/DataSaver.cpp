/*
 * Saves the game's data along two paths: SaveData does it in one go when the application pauses,
 * QuitSaveRoutine spreads it over frames when it is about to quit. Both flush the file writer,
 * write each proxy, raise the checkpoint event and then flush the preferences. They share
 * m_IsSaving, so neither starts while the other is under way.
 */
#include "framework/core/DataSaver.h"

#include <memory>

#include "framework/core/BaseDataProxy.h"
#include "framework/core/FileWriter.h"
#include "framework/core/GamePrefs.h"
#include "framework/core/GameSystem.h"
#include "framework/core/events/GameResponse.h"

namespace KavoFramWork {

namespace {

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
    // Without an m_DataReady hook this is false, so nothing is saved.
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

void DataSaver::SaveData() {
    if (!CanSaveData()) {
        return;
    }
    m_IsSaving = true;
    FileWriter::Instance()->FlushWriteProcess(false);
    for (BaseDataProxy* proxy : BuildSaveList()) {
        if (proxy != nullptr) {
            proxy->WriteToFile();
        }
    }
    // Raised before RealSave, so preferences that subscribers set during the call can still go
    // into this flush.
    RaiseCheckPoint();
    GamePrefs::RealSave();
    m_IsSaving = false;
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
    // Set before the first wait, because a pause arriving between frames would otherwise start
    // SaveData in the middle of this save.
    m_IsSaving = true;
    co_await Engine::NextFrame{};
    FileWriter::Instance()->FlushWriteProcess(false);
    co_await Engine::NextFrame{};
    for (BaseDataProxy* proxy : BuildSaveList()) {
        if (proxy != nullptr) {
            proxy->WriteToFile();
        }
        co_await Engine::NextFrame{};
    }
    RaiseCheckPoint();
    co_await Engine::NextFrame{};
    GamePrefs::RealSave();
    co_await Engine::NextFrame{};
    m_IsSaving = false;
    ForceExit();
}

}  // namespace KavoFramWork
