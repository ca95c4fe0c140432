#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/kernel/Subscription.h"

namespace KestinGame {

// Tells the player, once the gallery is up, what happened to the saves at start: a data folder
// that cannot be used (nothing is saved in this run), or saves that could not be read and were
// set aside (told once a run, also for a puzzle record found damaged later).
class SaveNotices {
public:
    static constexpr const char* kUnusableTitleKey = "Saving is off";
    static constexpr const char* kDamagedTitleKey = "Saves could not be read";
    static constexpr const char* kUnusableKey =
        "Your saved progress cannot be read or written, so nothing will be saved until this is fixed.";
    static constexpr const char* kDamagedKey =
        "Some of your saved progress could not be read. It was set aside; the rest of your progress is kept.";

    // folders: the player's save folders (a moved-aside file outside them is a cache, not progress).
    explicit SaveNotices(std::vector<std::string> saveFolders);
    ~SaveNotices();
    SaveNotices(const SaveNotices&) = delete;
    SaveNotices& operator=(const SaveNotices&) = delete;

    // The data folder cannot be used: the problem's words are shown under the message.
    void SetStorageProblem(const std::string& problem);

private:
    void OnMovedAside(const std::string& path);
    void OnReady();
    void ShowPending();

    std::vector<std::string> m_SaveFolders;
    std::optional<std::string> m_StorageProblem;
    bool m_Damaged = false;
    bool m_DamageTold = false;
    bool m_Ready = false;
    KavoFramWork::Subscription m_DataInitFinish;
};

}  // namespace KestinGame
