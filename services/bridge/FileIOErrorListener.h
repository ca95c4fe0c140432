#pragma once

#include <cstdint>

#include "framework/core/kernel/Singleton.h"

namespace KestinGame {

// Turns a full-disk failure of the file writer into a native message box, with a gap before the
// next one that grows by 60 s after each message. A failure reported on any thread is handled on
// the main thread, through the main-thread queue.
class FileIOErrorListener final : public KavoFramWork::Singleton<FileIOErrorListener> {
public:
    static constexpr float kFirstGapSeconds = 10.0f;
    static constexpr float kGapGrowthSeconds = 60.0f;
    static constexpr const char* kMessageKey = "Oops! Storage is not enough. Please clear your cache.";

    ~FileIOErrorListener() override;

    // On the main thread: a message box unless the last one is too recent.
    void OnDiskFullErrorMessageReceived();

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<FileIOErrorListener>;
    FileIOErrorListener() = default;

    float m_LastTriggerDistFullTime = -1.0f;
    float m_CD_Duration = kFirstGapSeconds;
    std::uint64_t m_HandlerId = 0;
};

}  // namespace KestinGame
