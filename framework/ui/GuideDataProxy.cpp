/*
 * Remembers finished guide steps in a save file; Load comes first, and each new step is written at
 * once.
 */
#include "framework/ui/GuideDataProxy.h"

#include <algorithm>

#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

void GuideDataProxy::Load() {
    if (FileUtil::Exists(GetFileSavePath())) {
        saveData = ReadSaveFile<GuideSaveData>();
        CheckDataVersion();
    }
    // Covers both a file that doesn't exist and a read that produced no data.
    if (!saveData) {
        saveData = std::make_unique<GuideSaveData>();
    }
    m_isDone = true;
}

void GuideDataProxy::AddGuideStep(const std::string& name) {
    if (!saveData || IsFinishedGuideStep(name)) {
        return;
    }
    saveData->guideSteps.push_back(name);
    WriteToFile();
}

bool GuideDataProxy::IsFinishedGuideStep(const std::string& name) const {
    if (!saveData) {
        // Before loading, every step counts as finished, so no guide starts on unknown progress.
        return true;
    }
    const std::vector<std::string>& steps = saveData->guideSteps;
    return std::find(steps.begin(), steps.end(), name) != steps.end();
}

}  // namespace KavoFramWork
