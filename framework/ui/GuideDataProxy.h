#pragma once

#include <memory>
#include <string>

#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/ui/GuideSaveData.h"

namespace KavoFramWork {

// Remembers which tutorials were finished, in the save file "GuideData" (scrambled once).
class GuideDataProxy final : public BaseDataProxy {
public:
    static constexpr const char* SavePath = "GuideData";

    // Reads the file (a new empty record when there is none or it is damaged) and is done.
    void Load() override;
    // Records the name and writes the file; nothing without a record or for a known name.
    void AddGuideStep(const std::string& name);
    // Whether the name is recorded; true while there is no record.
    bool IsFinishedGuideStep(const std::string& name) const;

protected:
    std::string GetSavePath() const override { return SavePath; }
    BaseSaveData* GetSaveData() override { return saveData.get(); }

private:
    std::unique_ptr<GuideSaveData> saveData;
};

}  // namespace KavoFramWork
