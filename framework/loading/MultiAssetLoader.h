#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/routine/Routine.h"

namespace KavoFramWork {

// One batch of asynchronous loads with a total progress and one call when all have finished.
class MultiAssetLoader {
public:
    using Callbacks = std::map<std::string, std::function<void(Engine::Asset*)>>;

    MultiAssetLoader(Callbacks callbacks, std::function<void()> onAllFinish,
                     std::function<void(float)> onTotalProgress);

    // Calls the path's callback with the asset and records the path as finished.
    void OnFinish(const std::string& path, Engine::Asset* asset);
    // Records the path's progress and reports the total.
    void OnProgress(const std::string& path, float progress);
    // Waits frame by frame until every path has finished, then reports 1 and calls onAllFinish.
    static Engine::Routine CheckLoading(std::shared_ptr<MultiAssetLoader> loader);

private:
    struct AssetLoadingInfo {
        bool isFinished = false;
        float progress = 0.0f;
    };

    Callbacks m_Callbacks;
    std::function<void()> m_OnAllFinish;
    std::function<void(float)> m_OnTotalProgress;
    std::map<std::string, AssetLoadingInfo> m_FinishedDic;
    bool m_IsAllFinish = false;
    float m_TotalProgress = 0.0f;
};

}  // namespace KavoFramWork
