/*
 * Splits a deep-link text into key and value pairs and keeps the raw texts as a bounded history.
 * OnInit loads the stored history, and ParseDeepLinkString replaces the pairs and appends the text
 * in memory. Only __SaveData writes the history back, so it must run after parsing for a new text
 * to outlast the session.
 */
#include "services/bridge/DeepLinkManager.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/core/persistence/GamePrefs.h"
#include "services/TextParts.h"

namespace KestinGame {

void DeepLinkManager::OnInit() {
    m_isLoadedData = false;
    LoadData();
}

void DeepLinkManager::LoadData() {
    const std::string stored = KavoFramWork::GamePrefs::GetString(keyDeepLinkSaveData);
    if (!stored.empty()) {
        try {
            // Text that is not JSON, or not an array of strings, throws here; the history then
            // starts empty.
            m_deepLinkStringList = nlohmann::json::parse(stored).get<std::vector<std::string>>();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("__LoadData DeepLinkSaveData failed: ") + error.what());
            m_deepLinkStringList.clear();
        }
    }
    // The oldest texts stand at the front: of 53 stored entries the first 3 go.
    if (m_deepLinkStringList.size() > kMaxHistory) {
        m_deepLinkStringList.erase(m_deepLinkStringList.begin(),
                                   m_deepLinkStringList.end() - static_cast<std::ptrdiff_t>(kMaxHistory));
    }
}

void DeepLinkManager::ParseDeepLinkString(const std::string& str) {
    if (str.empty()) {
        return;
    }
    std::vector<std::string> parts = TextParts::SplitDroppingEmpty(str, ',');
    if (parts.empty()) {
        return;
    }
    // Cleared only after the early returns, so an empty text or one of commas alone leaves the
    // former pairs in place.
    m_dic.clear();
    for (const std::string& part : parts) {
        std::vector<std::string> pieces = TextParts::SplitDroppingEmpty(part, '=');
        // Empty pieces are dropped, so "a=" gives one piece and "a=b=c" three; both are skipped.
        if (pieces.size() != 2) {
            continue;
        }
        std::string key = TextParts::Trim(pieces[0]);
        if (key.empty()) {
            continue;
        }
        // For a repeated key the first value stays.
        if (m_dic.contains(key)) {
            Engine::Log::Error("DeepLink字符串中含有重复字段:" + key);
            continue;
        }
        m_dic.emplace(std::move(key), TextParts::Trim(pieces[1]));
    }
    m_deepLinkStringList.push_back(str);
    if (m_deepLinkStringList.size() > kMaxHistory) {
        m_deepLinkStringList.erase(m_deepLinkStringList.begin());
    }
    m_isLoadedData = true;
}

std::optional<std::string> DeepLinkManager::GetDeepLinkProperty(const std::string& key) const {
    auto found = m_dic.find(key);
    return found == m_dic.end() ? std::nullopt : std::optional(found->second);
}

void DeepLinkManager::__SaveData() {
    const std::string json = nlohmann::json(m_deepLinkStringList).dump();
    if (json.empty()) {
        return;
    }
    KavoFramWork::GamePrefs::SetString(keyDeepLinkSaveData, json);
    KavoFramWork::GamePrefs::Save();
}

}  // namespace KestinGame
