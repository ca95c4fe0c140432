#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::Pelko {

// Follows the running puzzle for its record. The board itself hands every change of its record
// to the save committer, which lands it within about a second; when the app goes to the
// background or quits, the auto-saver lands it at once. Main thread only.
class PelkoAutoSaver final : public KavoFramWork::Singleton<PelkoAutoSaver> {
public:
    // Asks the board to save with the dirty check and lands everything pending now.
    void Save();
    // "{picture}_{size}", the key of the recording mode's list.
    static std::string GetDicSaveKey();
    // The tiles the recording mode kept for the current puzzle; null without any.
    const std::vector<int>* GetRecordedTiles() const;
    bool IsStarted() const { return m_IsStart; }

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<PelkoAutoSaver>;
    PelkoAutoSaver() = default;

    static bool IsRecording();

    bool m_IsStart = false;
    std::map<std::string, std::vector<int>> operateDic;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko
