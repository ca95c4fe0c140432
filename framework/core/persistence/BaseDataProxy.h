#pragma once

#include <memory>
#include <string>

#include "framework/core/events/IEventData.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/EvolutionDataProxy.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/persistence/SaveSource.h"

namespace KavoFramWork {

// A versioned data proxy that keeps its record in a ".pr" file of the save-file pipeline. A save
// marks the proxy for the save committer, which lands its file within about a second, together
// with whatever else of the player's data changed meanwhile. Main thread only.
class BaseDataProxy : public EvolutionDataProxy {
public:
    BaseDataProxy();
    ~BaseDataProxy() override;

    // Subscribes the immediate save to the proxy version upgrade.
    void Init() override;
    // The full path of the proxy's save file.
    std::string GetFileSavePath() const { return SaveFile::GetPlayerSavePath(GetSavePath()); }
    // Saves the record; the save points call this for every persisted proxy, then commit.
    virtual void WriteToFile() { Save(0); }
    // Puts the record, in the file format of that proxy version (only 1 exists), into the next commit.
    virtual void WriteToFileByProxyVersion(int version);
    using EvolutionDataProxy::CheckDataVersion;
    // After reading the record: upgrades it and writes the file at once when it upgraded.
    void CheckDataVersion();

protected:
    // The proxy's save name (most are scrambled record names); empty for none.
    virtual std::string GetSavePath() const = 0;
    // The proxy's record, or null.
    virtual BaseSaveData* GetSaveData() = 0;
    // Reads the proxy's record of type T from its file; null for none or a damaged file.
    template <class T>
    std::unique_ptr<T> ReadSaveFile() const {
        return SaveFile::ReadRecord<T>(GetFileSavePath());
    }
    // Marks the record for the save committer. The delay of the callers (at most a fraction of a
    // second) is absorbed by the committer's own gathering of changes.
    void Save(int delayMs);
    // Save with that delay.
    void SaveData(int delayMs) { Save(delayMs); }
    // Save with no delay.
    void SaveDataImmediately() { Save(0); }
    // Save with a delay of 100 ms.
    void SaveDataSmart() { Save(kSmartSaveDelayMs); }
    // Lands the record now, with everything pending; an event bus handler (the payload is not read).
    void RealWriteToFile(IEventData* payload);

    static constexpr int kSmartSaveDelayMs = 100;

private:
    SaveSource m_SaveSource;
    Subscription m_UpgradeSave;
};

}  // namespace KavoFramWork
