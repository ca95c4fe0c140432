/*
 * Serves localised texts from packs kept in the save file and refreshes them over the network.
 * Load reads the saved packs and starts a request with the version already held; the reply comes
 * back through the onFinishLoadLanguageConfig event, is merged into the pack and written to disk.
 * Lookups work on saved data meanwhile, so texts can change once a reply is merged.
 */
#include "data/language/LanguageProxy.h"

#include "data/language/TempData_LanguageConfig.h"
#include "data/manager/DataLinks.h"
#include "data/manager/RetriedRequest.h"
#include "engine/log/Log.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/RoutineController.h"

namespace PelkoParade::QD {

namespace {

using KavoFramWork::RoutineController;

// Turns a backslash followed by "n" into one line break, so the four characters a\nb become three.
// A backslash at the very end, or before another character, is copied unchanged.
std::string WithLineBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

LanguageProxy::~LanguageProxy() {
    // The controller is asked for without creating it, since it may already be gone at shutdown.
    if (RoutineController* host = RoutineController::InstanceNotAutoCreate()) {
        host->StopRoutine(m_languageRequest);
    }
}

std::string LanguageProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("LanguageData");
}

void LanguageProxy::Init() {
    BaseDataProxy::Init();
    m_CurrentLanguate = SystemLanguage::English;
    m_FinishLoadLanguageConfig = KestinGame::GameResponse::NetLoad::onFinishLoadLanguageConfig.Subscribe(
        [this](const std::shared_ptr<KestinGame::FinishLoadLanguageConfigArgs>& args) {
            OnFinishLoadLanguageConfig(args);
        });
}

void LanguageProxy::Load() {
    saveData = ReadSaveFile<LanguageSaveData>();
    if (saveData) {
        CheckDataVersion();
    } else {
        // The lookups dereference saveData without a check, so it must never stay null after a
        // failed read.
        saveData = std::make_unique<LanguageSaveData>();
    }
    RequestNetLanguageData();
    // Set without waiting for the reply, so a missing network does not hold up loading.
    m_isDone = true;
}

// Returns a pointer into the saved pack, or null when the pack or key is missing. Use it at once:
// a later merge or Load can change or free the text.
const std::string* LanguageProxy::FindText(const std::string& key, SystemLanguage language) const {
    auto pack = saveData->languageDic.find(KestinGame::LanguageName(language));
    if (pack == saveData->languageDic.end()) {
        return nullptr;
    }
    auto text = pack->second.dic.find(key);
    return text == pack->second.dic.end() ? nullptr : &text->second;
}

std::string LanguageProxy::GetText(const std::string& key, SystemLanguage language) const {
    if (key.empty()) {
        return key;
    }
    const std::string* text = FindText(key, language);
    if (text == nullptr && language != SystemLanguage::English) {
        text = FindText(key, SystemLanguage::English);
    }
    // A key that is found nowhere is shown itself, with its line breaks converted too.
    return WithLineBreaks(text != nullptr ? *text : key);
}

bool LanguageProxy::CheckKeyContain(const std::string& key, SystemLanguage language) const {
    return !key.empty() && FindText(key, language) != nullptr;
}

void LanguageProxy::RequestNetLanguageData() {
    if (languageNetLoading()) {
        return;
    }
    // A pack without texts also asks with "-1", even if it has a version; otherwise the stored
    // version would stand for texts that are not there.
    std::string version = "-1";
    auto pack = saveData->languageDic.find(KestinGame::LanguageName(m_CurrentLanguate));
    if (pack != saveData->languageDic.end() && !pack->second.dic.empty()) {
        version = pack->second.languageVersion;
    }
    m_languageRequest = RoutineController::DoRoutine(RequestRoutine(m_CurrentLanguate, version));
}

Engine::Routine LanguageProxy::RequestRoutine(SystemLanguage language, std::string version) {
    // The lambda holds its own copies of language and version because it can be called again on a
    // retry, after this function has returned.
    return RetriedRequest::Run("Language", [language, version](RetriedRequest::Answer answer) {
        if (std::shared_ptr<IContentLink> content = DataLinks::Content()) {
            content->RequestLanguageConfig(language, version, version == "-1", std::move(answer));
        }
    });
}

void LanguageProxy::OnFinishLoadLanguageConfig(
    const std::shared_ptr<KestinGame::FinishLoadLanguageConfigArgs>& args) {
    // An empty reply leaves the saved pack and its version untouched.
    if (!args || !args->config || args->config->dic.empty()) {
        return;
    }
    std::string name = KestinGame::LanguageName(args->languageKey);
    NetLanguageData& pack = saveData->languageDic[name];
    // A reply without a version still delivers its texts, and the pack keeps its old version.
    if (!args->config->version.empty()) {
        pack.languageVersion = args->config->version;
    }
    int added = 0;
    int replaced = 0;
    // This is a merge: keys absent from the reply stay in the pack.
    for (const auto& [key, text] : args->config->dic) {
        bool inserted = pack.dic.insert_or_assign(key, text).second;
        (inserted ? added : replaced) += 1;
    }
    Engine::Log::Info("更新多语言" + name + ", 本次新增" + std::to_string(added) + "条, 更新" +
                      std::to_string(replaced) + "条, 语言包总共" + std::to_string(pack.dic.size()) +
                      "条数据");
    WriteToFile();
}

}  // namespace PelkoParade::QD
