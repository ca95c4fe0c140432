#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/persistence/FileUtil.h"

namespace KestinGame {

// Turns a storage failure into a message box: a full disk (or quota, or a file over the size
// limit) shows the storage text, a folder that cannot be written the not-writable text. After
// each message the next waits for a gap that grows by 60 s; a failure inside a gap is not dropped
// but shown once when the gap ends. A failure reported on any thread is handled on the main
// thread, through the main-thread queue.
class FileIOErrorListener final : public KavoFramWork::Singleton<FileIOErrorListener> {
public:
    using StorageFailure = KavoFramWork::FileUtil::StorageFailure;

    static constexpr float kFirstGapSeconds = 10.0f;
    static constexpr float kGapGrowthSeconds = 60.0f;
    static constexpr const char* kMessageKey = "Oops! Storage is not enough. Please clear your cache.";
    static constexpr const char* kNotWritableKey =
        "Your progress could not be saved: the game cannot write to its data folder.";

    ~FileIOErrorListener() override;

    // On the main thread: the full-disk message.
    void OnDiskFullErrorMessageReceived() { OnStorageFailure(StorageFailure::DiskFull); }
    // On the main thread: the failure's message now, or when the gap ends.
    void OnStorageFailure(StorageFailure failure);

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<FileIOErrorListener>;
    FileIOErrorListener() = default;

    void Show(StorageFailure failure);
    void ShowDeferred();

    float m_LastTriggerDistFullTime = -1.0f;
    float m_CD_Duration = kFirstGapSeconds;
    // The failure that waits for the end of the gap.
    std::optional<StorageFailure> m_Deferred;
    std::uint64_t m_HandlerId = 0;
};

}  // namespace KestinGame
