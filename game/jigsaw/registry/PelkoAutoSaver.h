#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::Pelko {

// Writes the puzzle record during play: at once for the first tile completed or linked after a
// start, then at most once per 15 seconds of game time, and whenever the app goes to the
// background. The board writes only when something changed.
class PelkoAutoSaver final : public KavoFramWork::Singleton<PelkoAutoSaver> {
public:
    static constexpr float kSaveInterval = 15.0f;

    // Asks the board to save with the dirty check; the interval counts from here.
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

    void CheckTimeIntervalSave();
    static bool IsRecording();

    bool m_IsStart = false;
    float m_LastSaveTime = 0.0f;
    std::map<std::string, std::vector<int>> operateDic;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko
