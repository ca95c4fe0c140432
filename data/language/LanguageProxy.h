#pragma once

#include <memory>
#include <string>

#include "data/language/LanguageSaveData.h"
#include "data/language/SystemLanguage.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/events/FinishLoadLanguageConfigArgs.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

// Turns localisation keys into texts from the saved language packs: the current language's
// text, then English, then the key itself. Packs arrive through the language request and are
// merged into the save file. The current language is always English. Main thread only.
class LanguageProxy : public KavoFramWork::BaseDataProxy {
public:
    using SystemLanguage = KestinGame::SystemLanguage;

    ~LanguageProxy() override;

    void Init() override;
    // Reads the packs and starts the pack request without waiting for it.
    void Load() override;

    SystemLanguage CurrentLanguage() const { return m_CurrentLanguate; }
    // The text of the key ("\n" pairs turned into line breaks); the empty key is answered as it is.
    std::string GetText(const std::string& key) const { return GetText(key, m_CurrentLanguate); }
    std::string GetText(const std::string& key, SystemLanguage language) const;
    // Whether the language's pack has the key (no fallback).
    bool CheckKeyContain(const std::string& key) const { return CheckKeyContain(key, m_CurrentLanguate); }
    bool CheckKeyContain(const std::string& key, SystemLanguage language) const;
    // Starts the pack request routine unless it runs; it repeats after 5 s without network and
    // after 30 s on any other failure.
    void RequestNetLanguageData();
    // Whether the request routine runs.
    bool languageNetLoading() const { return m_languageRequest.IsRunning(); }

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return saveData.get(); }

private:
    const std::string* FindText(const std::string& key, SystemLanguage language) const;
    Engine::Routine RequestRoutine(SystemLanguage language, std::string version);
    void OnFinishLoadLanguageConfig(const std::shared_ptr<KestinGame::FinishLoadLanguageConfigArgs>& args);

    std::unique_ptr<LanguageSaveData> saveData = std::make_unique<LanguageSaveData>();
    SystemLanguage m_CurrentLanguate = SystemLanguage::English;
    Engine::RoutineHandle m_languageRequest;
    KavoFramWork::Subscription m_FinishLoadLanguageConfig;
};

}  // namespace PelkoParade::QD
