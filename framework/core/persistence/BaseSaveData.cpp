#include "framework/core/persistence/BaseSaveData.h"

#include "engine/log/Log.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

bool BaseSaveData::DoUpgrade(int, int) {
    return true;
}

bool BaseSaveData::DoCheck() {
    std::string name = TypeName::Short(typeid(*this));
    if (CurrentVersion() != recordDataVersion) {
        Engine::Log::Info("数据版本升级「" + name + "」, 本地版本号 「" + std::to_string(CurrentVersion()) +
                          "」, 数据版本号「" + std::to_string(recordDataVersion) + "」");
    }
    if (recordDataVersion >= CurrentVersion()) {
        return false;
    }
    int passes = 0;
    while (passes < kMaxCheckCount && recordDataVersion < CurrentVersion()) {
        if (DoUpgrade(recordDataVersion, recordDataVersion + 1)) {
            ++recordDataVersion;
        }
        ++passes;
    }
    if (passes == kMaxCheckCount) {
        Engine::Log::Error("Data Upgrade Error");
    }
    return true;
}

}  // namespace KavoFramWork
