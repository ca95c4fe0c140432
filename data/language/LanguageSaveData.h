#pragma once

#include <map>
#include <string>

#include "data/language/NetLanguageData.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The language packs by language name, saved as "LanguageData".
class LanguageSaveData : public KavoFramWork::BaseSaveData {
public:
    std::map<std::string, NetLanguageData> languageDic;

    KAVO_SAVE_RECORD(LanguageSaveData, BaseSaveData, languageDic)
};

}  // namespace PelkoParade::QD
