#include "framework/loading/MultiAssetLoader.h"

#include <algorithm>

namespace KavoFramWork {

MultiAssetLoader::MultiAssetLoader(Callbacks callbacks, std::function<void()> onAllFinish,
                                   std::function<void(float)> onTotalProgress)
    : m_Callbacks(std::move(callbacks)),
      m_OnAllFinish(std::move(onAllFinish)),
      m_OnTotalProgress(std::move(onTotalProgress)) {
    for (const auto& [path, callback] : m_Callbacks) {
        m_FinishedDic[path] = {};
    }
}

void MultiAssetLoader::OnFinish(const std::string& path, Engine::Asset* asset) {
    if (auto callback = m_Callbacks.find(path); callback != m_Callbacks.end() && callback->second) {
        callback->second(asset);
    }
    m_FinishedDic[path].isFinished = true;
    m_IsAllFinish = std::all_of(m_FinishedDic.begin(), m_FinishedDic.end(),
                                [](const auto& entry) { return entry.second.isFinished; });
}

void MultiAssetLoader::OnProgress(const std::string& path, float progress) {
    m_FinishedDic[path].progress = progress;
    float share = 1.0f / static_cast<float>(m_FinishedDic.size());
    m_TotalProgress = 0.0f;
    for (const auto& [each, info] : m_FinishedDic) {
        m_TotalProgress += info.progress * share;
    }
    if (m_OnTotalProgress) {
        m_OnTotalProgress(m_TotalProgress);
    }
}

Engine::Routine MultiAssetLoader::CheckLoading(std::shared_ptr<MultiAssetLoader> loader) {
    while (!loader->m_IsAllFinish) {
        co_await Engine::NextFrame{};
    }
    if (loader->m_TotalProgress < 1.0f) {
        loader->m_TotalProgress = 1.0f;
        if (loader->m_OnTotalProgress) {
            loader->m_OnTotalProgress(1.0f);
        }
    }
    if (loader->m_OnAllFinish) {
        loader->m_OnAllFinish();
    }
}

}  // namespace KavoFramWork
