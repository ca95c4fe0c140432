#pragma once

#include <memory>
#include <string>

#include "framework/core/events/IEventData.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/EvolutionDataProxy.h"
#include "framework/core/persistence/SaveFile.h"

namespace KavoFramWork {

// A versioned data proxy that keeps its record in a ".pr" file of the save-file pipeline,
// written at once or after a delay that absorbs further delayed saves. Main thread only.
class BaseDataProxy : public EvolutionDataProxy {
public:
    BaseDataProxy();
    ~BaseDataProxy() override;

    // Subscribes the immediate save to the proxy version upgrade.
    void Init() override;
    // The full path of the proxy's save file.
    std::string GetFileSavePath() const { return SaveFile::GetPlayerSavePath(GetSavePath()); }
    // Writes the record now; the save points call this for every persisted proxy.
    virtual void WriteToFile() { Save(0); }
    // Writes the record in the file format of that proxy version (only 1 exists).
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
    // Saves now (delay 0, or a negative delay with none pending) or after delayMs milliseconds
    // of game time; a save with a delay while a delayed one is pending is absorbed.
    void Save(int delayMs);
    // Save with that delay.
    void SaveData(int delayMs) { Save(delayMs); }
    // Save with no delay.
    void SaveDataImmediately() { Save(0); }
    // Save with a delay of 100 ms.
    void SaveDataSmart() { Save(kSmartSaveDelayMs); }
    // Writes the record now whatever save is pending; an event bus handler (the payload is not read).
    void RealWriteToFile(IEventData* payload);

    static constexpr int kSmartSaveDelayMs = 100;

private:
    void WriteNow();

    float _lastSaveTime = 0.0f;
    Subscription m_UpgradeSave;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace KavoFramWork
