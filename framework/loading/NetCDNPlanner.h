#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/persistence/JsonRecord.h"
#include "framework/loading/NetLoadFailedArgs.h"
#include "framework/loading/NetLoadSuccessArgs.h"

namespace KestinGame {
struct SaveGameDataCheckPointArgs;
}

namespace KavoFramWork {

// Rates the CDN prefixes by the downloads through them: the faster of two neighbours gains
// weight after each CDN download, a prefix whose download failed or timed out loses weight.
// The weights (1 to 99) are kept in the preference store. Main thread only.
class NetCDNPlanner final : public SceneSingleton<NetCDNPlanner> {
public:
    struct CDNInfo {
        int index = 0;
        int weight = 0;
        float bytePerSecond_last = 0.0f;
        KAVO_JSON_RECORD(CDNInfo, index, weight, bytePerSecond_last)
    };

    static constexpr const char* kSaveKey = "___NetCDNPlanner_SaveData";

    // Whether an instance has initialised.
    static bool HasInited() { return m_HasInited; }
    // The prefix to use: always the first.
    int GetBetterCDNIndex() const { return 0; }
    // Reads the stored list; the default list when there is none or it does not parse.
    void LoadData();
    // Stores the list as JSON text.
    void SaveData();
    // Raises the weight of the entry of cdnIndex by addWeight and lowers every other by as much.
    void AddCDNWeight(int cdnIndex, int addWeight);
    // Stores the checkpoint's list.
    void OnSaveGameDataCheckPoint(const std::shared_ptr<KestinGame::SaveGameDataCheckPointArgs>& args);
    // Compares the download's speed with its neighbour's and rates the faster one.
    void OnNetLoadSuccess(const NetLoadSuccessArgs& args);
    // Lowers the prefix of a timed-out (2) or failed (3) CDN download.
    void OnNetLoadFailed(const NetLoadFailedArgs& args);
    // The current list; none before it is loaded.
    const std::optional<std::vector<CDNInfo>>& GetCDNInfoList() const { return m_CDNInfoList; }

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    static std::vector<CDNInfo> DefaultList();

    std::optional<std::vector<CDNInfo>> m_CDNInfoList;
    static inline bool m_HasInited = false;
};

}  // namespace KavoFramWork
