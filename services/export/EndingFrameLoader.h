#pragma once

#include <functional>

#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Singleton.h"
#include "services/export/EndingFrameHelper.h"

namespace KestinGame {

// Downloads the ending-frame blob of a size type, trying again every 10 seconds until a download
// succeeds. No download address exists here: the download step is what SetDownloadStep gives,
// and without one a load waits for ever. Main thread only.
class EndingFrameLoader final : public KavoFramWork::Singleton<EndingFrameLoader> {
public:
    static constexpr float kRetrySeconds = 10.0f;

    using Finish = std::function<void(bool success, KavoFramWork::Bytes bytes)>;
    using DownloadStep = std::function<void(VideoFrameSizeType sizeType, Finish onFinish)>;

    void SetDownloadStep(DownloadStep step) { m_DownloadStep = std::move(step); }
    // Starts the load routine on the shared routine host; onfinish gets the blob.
    void LoadNetEndingFramesData(VideoFrameSizeType sizeType,
                                 std::function<void(KavoFramWork::Bytes)> onfinish);
    // One download; its callback is called once, when the step is set and it ends.
    void DoLoadNetEndingFrame(VideoFrameSizeType sizeType, Finish onFinish);

private:
    friend class KavoFramWork::Singleton<EndingFrameLoader>;
    EndingFrameLoader() = default;

    DownloadStep m_DownloadStep;
};

}  // namespace KestinGame
