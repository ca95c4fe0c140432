/*
 * Collects save trouble from two sources, a storage problem passed in and the save files'
 * moved-aside hook, and holds it until the data-init event arrives. Each of these inputs ends in
 * ShowPending, which shows nothing before that event and afterwards turns the stored state into
 * message windows.
 */
#include "app/boot/SaveNotices.h"

#include <filesystem>

#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/SaveFile.h"
#include "services/bridge/SDKManager.h"
#include "services/seams/ServiceData.h"

namespace KestinGame {

namespace {

bool IsInside(const std::string& path, const std::string& folder) {
    // Compares the paths as text, without touching the disk: "/d/save/a" against "/d/save" gives
    // "a", while "/d/cache/b" gives "../cache/b". The result is empty when no relative path can be
    // formed.
    std::filesystem::path relative = std::filesystem::path(path).lexically_normal().lexically_relative(
        std::filesystem::path(folder).lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

void ShowMessage(const char* titleKey, const std::string& text) {
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        bridge->ShowSystemMsgWindow(ServiceData::GetLocalizationText(titleKey), text);
    }
}

}  // namespace

SaveNotices::SaveNotices(std::vector<std::string> saveFolders)
    : m_SaveFolders(std::move(saveFolders)),
      m_DataInitFinish(GameResponse::Common::onDataInitFinish.Subscribe(
          [this](const std::shared_ptr<DataInitFinishArgs>&) { OnReady(); })) {
    // The hook captures this, so the destructor has to replace it with an empty one.
    KavoFramWork::SaveFile::SetMovedAsideHook([this](const std::string& path) { OnMovedAside(path); });
}

SaveNotices::~SaveNotices() {
    KavoFramWork::SaveFile::SetMovedAsideHook({});
}

void SaveNotices::SetStorageProblem(const std::string& problem) {
    m_StorageProblem = problem;
    ShowPending();
}

void SaveNotices::OnMovedAside(const std::string& path) {
    for (const std::string& folder : m_SaveFolders) {
        if (IsInside(path, folder)) {
            m_Damaged = true;
            ShowPending();
            return;
        }
    }
}

void SaveNotices::OnReady() {
    m_Ready = true;
    ShowPending();
}

void SaveNotices::ShowPending() {
    if (!m_Ready) {
        return;
    }
    // Handled before the damage, because it marks the damage as told and so suppresses that second
    // message.
    if (m_StorageProblem) {
        ShowMessage(kUnusableTitleKey,
                    ServiceData::GetLocalizationText(kUnusableKey) + "\n" + *m_StorageProblem);
        m_StorageProblem.reset();
        m_DamageTold = true;  // nothing was read or set aside in this run
    }
    if (m_Damaged && !m_DamageTold) {
        m_DamageTold = true;
        ShowMessage(kDamagedTitleKey, ServiceData::GetLocalizationText(kDamagedKey));
    }
}

}  // namespace KestinGame
