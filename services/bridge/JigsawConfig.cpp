/*
 * Overrides the built-in game values with remote ones and reports when done. InitData stores the
 * callback and starts the DoInit routine, which reads the three keys, waits a frame and then calls
 * back.
 */
#include "services/bridge/JigsawConfig.h"

#include <limits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "services/bridge/RemoteConfigWrapper.h"

namespace Trell::Jigsaw {

void JigsawConfig::InitData(std::function<void()> onFinish) {
    mFinish = std::move(onFinish);
    StartRoutine(DoInit());
}

Engine::Routine JigsawConfig::DoInit() {
    ReadValue("hint_count", mDefaultHint);
    ReadValue("free_ad", mFreeAdCount);
    ReadValue("banner_refresh", mBannerRefresh);
    co_await Engine::NextFrame{};
    if (mFinish) {
        mFinish();
    }
}

void JigsawConfig::ReadValue(const std::string& key, std::int32_t& field) {
    // The wrapper is not created here; without one, or without a value for the key, the field
    // keeps its default.
    KestinGame::RemoteConfigWrapper* wrapper = KestinGame::RemoteConfigWrapper::InstanceNotAutoCreate();
    auto value = wrapper != nullptr ? wrapper->GetTargetRemoteValue(key) : std::nullopt;
    if (!value) {
        return;
    }
    std::optional<std::int64_t> number = value->LongValue();
    if (!number) {
        Engine::Log::Warning(fmt::format("JigsawConfig: {0} = \"{1}\" is no integer, kept {2}", key,
                                         value->StringValue(), field));
        return;
    }
    // Checked before the cast, which would otherwise change the number: 2147483648 does not fit.
    if (*number > std::numeric_limits<std::int32_t>::max()) {
        Engine::Log::Warning(
            fmt::format("JigsawConfig: {0} = {1} is beyond the int32 range, kept {2}", key, *number, field));
        return;
    }
    // Negative numbers are dropped without a log line, and this also covers those below the int32
    // range.
    if (*number >= 0) {
        field = static_cast<std::int32_t>(*number);
    }
}

}  // namespace Trell::Jigsaw
