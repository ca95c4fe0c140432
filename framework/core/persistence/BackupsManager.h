#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/persistence/SerializeCenter.h"

namespace KavoFramWork {

// Writes object snapshots (SerializeCenter) from a thread of its own into a backup folder under
// a root folder, one file per class named by its encrypted class name. Nothing in the game adds
// objects or starts the thread; the thread is stopped and joined when the manager goes away.
class BackupsManager final : public SceneSingleton<BackupsManager> {
public:
    ~BackupsManager() override;

    // Does nothing: the game keeps no backups.
    template <class T>
    void AddBackupsObject(const std::shared_ptr<const T>&) {}
    // Always null: the game keeps no backups.
    template <class T>
    std::unique_ptr<T> getBackupsObject() const {
        return nullptr;
    }

    // Sets the root folder of the backups (the game sets none).
    void SetBackupsRoot(std::string root);
    // Starts the backup thread when it is not running.
    void StartBackupsThread();
    // Signals the backup thread to end and waits for it.
    void StopBackupsThread();
    // Whether the backup thread is running.
    bool IsBackupsThreadRunning() const { return m_BackupsThread.joinable(); }

    // False without a root folder; otherwise makes the backup folder and answers whether it exists.
    bool _CheckAvailable();
    // Names the backup folder (the encrypted product name) and makes it when missing.
    void _CreateBackupsDirIfNeed();

protected:
    void OnDestroy() override;

private:
    friend struct BackupsManagerTestAccess;

    // A queued object: its class name, whether it is serializable and a maker of its snapshot.
    // The object must not change while it waits: the thread reads it.
    struct Entry {
        std::shared_ptr<const void> object;
        std::string className;
        bool serializable = false;
        std::function<std::optional<Bytes>()> snapshot;
    };

    template <class T>
    void Enqueue(const std::shared_ptr<const T>& object) {
        std::lock_guard lock(mLock);
        mQueue.push_back(Entry{object, TypeName::Short<T>(), SerializableType<T>,
                               [object] { return SerializeCenter::SerializeObject(object.get()); }});
    }
    void _Process();
    void Backup(const Entry& entry, const std::string& path);
    void AddToBlackList(const Entry& entry);

    std::deque<Entry> mQueue;
    std::string mBackupsRoot;
    std::string mBackupsDirName;
    std::string mBackupsDirPath;
    std::vector<std::shared_ptr<const void>> mBlackList;
    std::thread m_BackupsThread;
    // The security password, read on the main thread when the thread starts.
    std::string m_Password;
    std::mutex m_ExitLock;
    std::condition_variable mExitEvent;
    bool m_ExitSignalled = false;
    // Guards mQueue, mBlackList and mBackupsDirPath.
    static inline std::mutex mLock;
};

}  // namespace KavoFramWork
