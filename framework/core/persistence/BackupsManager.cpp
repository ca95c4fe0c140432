#include "framework/core/persistence/BackupsManager.h"

#include <algorithm>
#include <chrono>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/crypto/SConfig.h"
#include "framework/core/crypto/SExtensions.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

namespace {

constexpr std::chrono::milliseconds kWaitInterval{500};

}  // namespace

BackupsManager::~BackupsManager() {
    StopBackupsThread();
}

void BackupsManager::OnDestroy() {
    StopBackupsThread();
}

void BackupsManager::SetBackupsRoot(std::string root) {
    std::lock_guard lock(mLock);
    mBackupsRoot = std::move(root);
    mBackupsDirPath.clear();
}

void BackupsManager::StartBackupsThread() {
    if (m_BackupsThread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_ExitLock);
        m_ExitSignalled = false;
    }
    m_Password = SConfig::StringEncryptionKey();
    m_BackupsThread = std::thread([this] { _Process(); });
}

void BackupsManager::StopBackupsThread() {
    if (!m_BackupsThread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_ExitLock);
        m_ExitSignalled = true;
    }
    mExitEvent.notify_all();
    m_BackupsThread.join();
}

bool BackupsManager::_CheckAvailable() {
    if (mBackupsRoot.empty()) {
        return false;
    }
    _CreateBackupsDirIfNeed();
    std::lock_guard lock(mLock);
    return FileUtil::DirExit(mBackupsDirPath);
}

void BackupsManager::_CreateBackupsDirIfNeed() {
    if (mBackupsDirName.empty()) {
        std::string product = Engine::Application::GetIdentifier();
        std::erase(product, ' ');
        mBackupsDirName = SExtensions::Encrypt(product, SConfig::StringEncryptionKey());
    }
    std::string folder;
    {
        std::lock_guard lock(mLock);
        if (mBackupsDirPath.empty()) {
            mBackupsDirPath = mBackupsRoot + "/" + mBackupsDirName + "/";
        }
        folder = mBackupsDirPath;
    }
    FileUtil::CreateDirectoryIfNeed(folder);
}

// The thread's loop: one queued object per pass, a pass every 500 ms until the exit signal.
void BackupsManager::_Process() {
    while (true) {
        {
            std::unique_lock lock(m_ExitLock);
            if (mExitEvent.wait_for(lock, kWaitInterval, [this] { return m_ExitSignalled; })) {
                return;
            }
        }
        std::optional<Entry> entry;
        std::string folder;
        {
            std::lock_guard lock(mLock);
            if (!mQueue.empty()) {
                entry = std::move(mQueue.front());
                mQueue.pop_front();
            }
            folder = mBackupsDirPath;
        }
        if (entry && entry->serializable && !folder.empty()) {
            Backup(*entry, folder + SExtensions::Encrypt(entry->className, m_Password));
        }
    }
}

void BackupsManager::Backup(const Entry& entry, const std::string& path) {
    std::optional<Bytes> bytes = entry.snapshot();
    if (!bytes || !FileUtil::WriteAllBytes(path, *bytes, false)) {
        AddToBlackList(entry);
        return;
    }
    Engine::Log::Info("Backups data = " + path);
}

void BackupsManager::AddToBlackList(const Entry& entry) {
    std::lock_guard lock(mLock);
    if (std::find(mBlackList.begin(), mBlackList.end(), entry.object) == mBlackList.end()) {
        mBlackList.push_back(entry.object);
    }
}

}  // namespace KavoFramWork
