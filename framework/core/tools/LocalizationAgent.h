#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace KavoFramWork {

// The localisation component of a text label: it puts the text of a key, with an optional prefix,
// suffix and format arguments, on the label of its object. The language packs provide the texts
// through the text source; until one is set every key reads as having no text.
class LocalizationAgent final : public Engine::Behaviour {
public:
    // Looks up the text of a key in the current language; none when the key has no text.
    using TextSource = std::function<std::optional<std::string>(const std::string& textKey)>;

    // Where the texts come from (the language packs set it; null: no texts).
    static void SetTextSource(TextSource source);
    // Whether the current language is simplified or traditional Chinese (the language packs set it).
    static void SetChineseLanguage(bool chinese);

    // Spaces become no-break spaces for Chinese texts.
    bool m_replaceSpace = false;

    // Puts prefix + the key's text + suffix, formatted with the arguments, on the label; the empty
    // text when the key has none; nothing without a label.
    void SetText(const std::string& prefix, const std::string& textKey, const std::string& suffix,
                 const std::vector<std::string>& args);
    // The same without prefix and suffix.
    void SetText(const std::string& textKey, const std::vector<std::string>& args);

private:
    static TextSource& Source();
    static inline bool m_Chinese = false;
};

}  // namespace KavoFramWork
