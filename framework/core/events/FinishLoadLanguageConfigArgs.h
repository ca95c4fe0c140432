#pragma once

#include <memory>

#include "framework/core/events/SystemLanguage.h"
#include "framework/core/events/TempData_LanguageConfig.h"

namespace KestinGame {

// A language pack has loaded.
struct FinishLoadLanguageConfigArgs {
    SystemLanguage languageKey{};
    std::shared_ptr<PelkoParade::QD::TempData_LanguageConfig> config;
};

}  // namespace KestinGame
