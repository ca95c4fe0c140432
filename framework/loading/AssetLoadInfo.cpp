#include "framework/loading/AssetLoadInfo.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "framework/loading/AssetConfigTools.h"

namespace KavoFramWork {

void AssetLoadInfo::AddCallback(FinishCallback onFinish, ProgressCallback onProgress) {
    if (onFinish) {
        m_OnFinish.push_back(std::move(onFinish));
    }
    if (onProgress) {
        m_OnProgress.push_back(std::move(onProgress));
    }
}

void AssetLoadInfo::ReportProgress(float progress) {
    m_LoadProgress = progress;
    // Callbacks added while reporting run from the next report on.
    std::vector<ProgressCallback> callbacks = m_OnProgress;
    for (const ProgressCallback& callback : callbacks) {
        callback(progress);
    }
}

void AssetLoadInfo::Finish() {
    std::vector<FinishCallback> callbacks = m_OnFinish;
    for (const FinishCallback& callback : callbacks) {
        callback(m_Asset.Get());
    }
}

Engine::Routine AssetLoadInfo::LoadAssetAsync(std::shared_ptr<AssetLoadInfo> info) {
    if (info->m_Asset) {
        info->Finish();
        co_return;
    }
    auto request = Engine::Runtime::Current().GetService<Engine::ResourceStore>().LoadAsync(
        AssetConfigTools::CutExtension(info->m_Path), info->m_Type);
    info->m_LoadProgress = 0.0f;
    info->m_IsAbort = false;
    while (!info->m_IsAbort && request->GetProgress() < 0.9f && !request->IsDone()) {
        info->ReportProgress(request->GetProgress());
        co_await Engine::NextFrame{};
    }
    while (true) {
        if (info->m_IsAbort) {
            co_return;
        }
        if (request->IsDone()) {
            info->m_Asset = request->GetAsset();
            if (info->m_LoadProgress < 1.0f) {
                info->ReportProgress(1.0f);
            }
            info->Finish();
            co_return;
        }
        info->ReportProgress(request->GetProgress());
        co_await Engine::NextFrame{};
    }
}

}  // namespace KavoFramWork
