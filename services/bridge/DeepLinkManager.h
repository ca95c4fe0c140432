#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/kernel/Singleton.h"

namespace KestinGame {

// Parses deep-link texts of the form key=value,key=value and keeps a history of the texts (at
// most the 50 newest) in the preference store. Main thread only.
class DeepLinkManager final : public KavoFramWork::Singleton<DeepLinkManager> {
public:
    static constexpr const char* keyDeepLinkSaveData = "__DeepLinkSaveData";
    static constexpr std::size_t kMaxHistory = 50;

    // Replaces the pairs with those of the text and adds the text to the history.
    void ParseDeepLinkString(const std::string& str);
    // The value of the key in the last parsed text; none when absent.
    std::optional<std::string> GetDeepLinkProperty(const std::string& key) const;
    // Writes the history to the preference store.
    void __SaveData();
    const std::vector<std::string>& GetHistory() const { return m_deepLinkStringList; }

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<DeepLinkManager>;
    DeepLinkManager() = default;

    void LoadData();

    std::vector<std::string> m_deepLinkStringList;
    std::map<std::string, std::string> m_dic;
    bool m_isLoadedData = false;
};

}  // namespace KestinGame
