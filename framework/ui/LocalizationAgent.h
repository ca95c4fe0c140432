#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/UITextTools.h"

namespace KavoFramWork {

// The localisation component of a text label: it remembers a key with an optional prefix,
// suffix, format arguments and style, puts the key's text on the label of its object, and puts it
// there again each time a language pack has loaded, so labels shown before the pack came are
// corrected in place. The language packs provide the texts through the text source.
class LocalizationAgent final : public Engine::Behaviour {
public:
    // The text of a key in the current language (English as fallback, the key itself last); empty
    // before the data is ready.
    using TextSource = std::function<std::string(const std::string& textKey)>;

    // Where the texts come from (the language packs set it; null: every key reads empty).
    static void SetTextSource(TextSource source);
    // Whether the current language is simplified or traditional Chinese (the language packs set it).
    static void SetChineseLanguage(bool chinese);
    // The text of a key from the text source.
    static std::string GetText(const std::string& key);

    // The label's component (added when missing) shows the key's text, formatted with the
    // arguments; nothing for a null label.
    static void SetLocalizationText(Engine::Text* label, const std::string& textKey,
                                    const std::vector<std::string>& args = {});
    // The same after setting the component's replace-space flag. (A template over exactly bool, so
    // that a braced argument list never reads as the flag.)
    template <class Flag>
    requires std::same_as<Flag, bool>
    static void SetLocalizationText(Engine::Text* label, const std::string& textKey, Flag replaceSpace) {
        SetLocalizationTextReplacingSpace(label, textKey, replaceSpace);
    }
    // The same with a prefix and a suffix around the text.
    static void SetLocalizationText(Engine::Text* label, const std::string& prefix,
                                    const std::string& textKey, const std::string& suffix,
                                    const std::vector<std::string>& args);

    std::string textKey;
    // Takes the key from the label's own text when the component wakes.
    bool useTextContentForKey = false;
    // Localises when the component wakes.
    bool doOnAwake = false;
    UITextTools::TextStyle textStyle = UITextTools::TextStyle::None;
    std::string prefix;
    std::string suffix;
    std::optional<std::vector<std::string>> param;
    // Spaces become no-break spaces for Chinese texts, so the label breaks no line at them.
    bool m_replaceSpace = false;

    // Shows prefix + the key's text + suffix, formatted with the arguments and in the style; the
    // empty text when the key has none. The call is remembered for relocalisation.
    void SetText(const std::string& newPrefix, const std::string& newTextKey, const std::string& newSuffix,
                 const std::vector<std::string>& args);
    void SetText(const std::string& newTextKey, const std::vector<std::string>& args);
    // Shows the remembered key again; nothing for an empty key.
    void DoLocalization();

protected:
    void Awake() override;

private:
    static TextSource& Source();
    static void SetLocalizationTextReplacingSpace(Engine::Text* label, const std::string& textKey,
                                                  bool replaceSpace);
    void CheckInit();

    Engine::Ref<Engine::Text> m_Label;
    bool m_IsInit = false;
    bool m_IsGetTextKeyOnLabel = false;
    bool m_IsDoneOnAwake = false;
    Subscription m_PackLoaded;
    static inline bool m_Chinese = false;
};

}  // namespace KavoFramWork
