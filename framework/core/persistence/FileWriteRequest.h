#pragma once

#include <string>
#include <vector>

#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Delegate.h"

namespace KavoFramWork {

// One queued file write and the callbacks to run when it has been carried out.
class FileWriteRequest {
public:
    using FinishListener = Delegate<FileWriteRequest&>;

    FileWriteRequest(std::string filePath, Bytes bytes, bool useTempFile)
        : m_FilePath(std::move(filePath)), m_Bytes(std::move(bytes)), m_UseTempFile(useTempFile) {}

    // Where and what to write.
    const std::string& filePath() const { return m_FilePath; }
    const Bytes& bytes() const { return m_Bytes; }
    // Whether the write skips content equal to the last write of the path.
    bool useTempFile() const { return m_UseTempFile; }
    // Whether OnFinish has run.
    bool isDone() const { return m_IsDone; }
    // Appends the callback; a null one or one already added is ignored.
    void AddFinishListener(const FinishListener& listener);
    // Marks the request done and calls every callback in order.
    void OnFinish();

private:
    std::string m_FilePath;
    Bytes m_Bytes;
    bool m_UseTempFile;
    bool m_IsDone = false;
    std::vector<FinishListener> m_FinishCallbackList;
};

}  // namespace KavoFramWork
