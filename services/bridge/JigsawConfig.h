#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace Trell::Jigsaw {

// The remote game values with their built-in defaults: hints of a new player ("hint_count"),
// finished pictures before interstitials may show ("free_ad") and the banner refresh
// ("banner_refresh"). A remote value that is negative, beyond the int32 range or no integer is
// ignored. Main thread only.
class JigsawConfig final : public KavoFramWork::SceneSingleton<JigsawConfig> {
public:
    static constexpr std::int32_t kDefaultHint = 2;
    static constexpr std::int32_t kDefaultFreeAd = 2;
    static constexpr std::int32_t kDefaultBannerRefresh = 35;

    // Reads the remote values, then calls onFinish one frame later.
    void InitData(std::function<void()> onFinish);
    int GetHintDefaultValue() const { return mDefaultHint; }
    int GetFreeAdCount() const { return mFreeAdCount; }
    int GetBannerRefreshTime() const { return mBannerRefresh; }

private:
    Engine::Routine DoInit();
    static void ReadValue(const std::string& key, std::int32_t& field);

    std::int32_t mDefaultHint = kDefaultHint;
    std::int32_t mFreeAdCount = kDefaultFreeAd;
    std::int32_t mBannerRefresh = kDefaultBannerRefresh;
    std::function<void()> mFinish;
};

}  // namespace Trell::Jigsaw
