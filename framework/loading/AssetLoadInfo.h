#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace KavoFramWork {

// One asynchronous load of one built-in path, shared by every caller that asks for the path
// while it runs.
class AssetLoadInfo {
public:
    using FinishCallback = std::function<void(Engine::Asset*)>;
    using ProgressCallback = std::function<void(float)>;

    AssetLoadInfo(std::string path, std::type_index type) : m_Path(std::move(path)), m_Type(type) {}

    // Appends the callbacks that are given; earlier callers are called first.
    void AddCallback(FinishCallback onFinish, ProgressCallback onProgress);
    // Marks the load aborted: its routine ends without calling back.
    void Abort() { m_IsAbort = true; }
    // Runs the engine's load and reports its progress every frame, then the asset.
    static Engine::Routine LoadAssetAsync(std::shared_ptr<AssetLoadInfo> info);

private:
    void ReportProgress(float progress);
    void Finish();

    std::string m_Path;
    std::type_index m_Type;
    Engine::Ref<Engine::Asset> m_Asset;
    float m_LoadProgress = 0.0f;
    bool m_IsAbort = false;
    std::vector<FinishCallback> m_OnFinish;
    std::vector<ProgressCallback> m_OnProgress;
};

}  // namespace KavoFramWork
