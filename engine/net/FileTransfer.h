#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebResponse.h"

namespace Engine {

class ThreadPool;

// Reads the file of a file:// URL on the thread pool, so that no frame waits for the disk.
class FileTransfer {
public:
    // The local path of a file URL: "file://" or "file://localhost" followed by an absolute path
    // in which %XX escapes are decoded; nothing for any other URL, or one that decodes to NUL.
    static std::optional<std::string> PathOf(std::string_view url);

    // A read of the file at the path, not started yet.
    explicit FileTransfer(std::string path);
    // Queues the read on the pool.
    void Start(ThreadPool& pool);
    // True once the read ended, read or not.
    bool IsFinished() const { return m_Shared->finished.load(std::memory_order_acquire); }
    // The file's bytes, or the "Cannot read file" failure; only once finished.
    WebResponse TakeResponse();

private:
    struct Shared {
        std::atomic<bool> finished{false};
        bool ok = false;
        std::vector<std::uint8_t> bytes;
    };
    static void Read(const std::string& path, Shared& shared);

    std::string m_Path;
    std::shared_ptr<Shared> m_Shared;
};

}  // namespace Engine
