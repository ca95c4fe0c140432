#pragma once

#include <memory>
#include <string>

#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/JsonRecord.h"

namespace KavoFramWork {

// Base of every saved record: the record's version and its step-wise upgrade. A record class
// passes its current version to this constructor, so new records start at that version.
class BaseSaveData {
public:
    static constexpr int kMaxCheckCount = 50;

    explicit BaseSaveData(int currentVersion = 1)
        : recordDataVersion(currentVersion), m_CurrentVersion(currentVersion) {}
    virtual ~BaseSaveData() = default;
    BaseSaveData(const BaseSaveData&) = default;
    BaseSaveData& operator=(const BaseSaveData&) = default;

    // The version the record class writes.
    int CurrentVersion() const { return m_CurrentVersion; }
    // One upgrade step of the data from oldVersion to newVersion (= oldVersion + 1).
    virtual bool DoUpgrade(int oldVersion, int newVersion);
    // Upgrades an older record step by step (at most 50 passes); true when any pass ran.
    bool DoCheck();
    // The record's JSON text (the light writer); records declare it with KAVO_SAVE_RECORD.
    virtual std::string ToJsonText() const { return JsonHelper::ToJson(*this); }
    // A copy of the record that nothing else changes, for writing on another thread.
    virtual std::shared_ptr<const BaseSaveData> Snapshot() const {
        return std::make_shared<const BaseSaveData>(*this);
    }

    int recordDataVersion;

    KAVO_JSON_RECORD(BaseSaveData, recordDataVersion)

private:
    int m_CurrentVersion;
};

}  // namespace KavoFramWork

// Declares the saved fields of a record derived from BaseSaveData (or from another record),
// in the class body: KAVO_SAVE_RECORD(PlayerSaveData, BaseSaveData, gems, hints).
#define KAVO_SAVE_RECORD(Type, Base, ...)                                           \
    KAVO_JSON_RECORD_DERIVED(Type, Base, __VA_ARGS__)                               \
    std::string ToJsonText() const override {                                       \
        return ::KavoFramWork::JsonHelper::ToJson(*this);                           \
    }                                                                               \
    std::shared_ptr<const ::KavoFramWork::BaseSaveData> Snapshot() const override { \
        return std::make_shared<const Type>(*this);                                 \
    }
