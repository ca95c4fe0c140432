/*
 * Puts the text of a key on a label and can do so again later. The static calls find or add the
 * agent on the label's object and pass on to SetText, which stores the key, prefix, suffix and
 * arguments and then writes the label. Awake subscribes to the language-loaded event, whose
 * handler replays the stored values through DoLocalization. The text source and the Chinese flag
 * are shared by all agents.
 */
#include "framework/ui/LocalizationAgent.h"

#include "engine/core/SceneObject.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/core/tools/GameUtil.h"

namespace KavoFramWork {

// Built on first use, so it exists even when set during another file's static initialisation.
LocalizationAgent::TextSource& LocalizationAgent::Source() {
    static TextSource source;
    return source;
}

void LocalizationAgent::SetTextSource(TextSource source) {
    Source() = std::move(source);
}

void LocalizationAgent::SetChineseLanguage(bool chinese) {
    m_Chinese = chinese;
}

std::string LocalizationAgent::GetText(const std::string& key) {
    return Source() ? Source()(key) : std::string();
}

void LocalizationAgent::SetLocalizationText(Engine::Text* label, const std::string& textKey,
                                            const std::vector<std::string>& args) {
    if (label != nullptr) {
        label->GetSceneObject()->GetOrAddComponent<LocalizationAgent>()->SetText(textKey, args);
    }
}

void LocalizationAgent::SetLocalizationTextReplacingSpace(Engine::Text* label, const std::string& textKey,
                                                          bool replaceSpace) {
    if (label != nullptr) {
        auto* agent = label->GetSceneObject()->GetOrAddComponent<LocalizationAgent>();
        // The flag must be set before SetText, which reads it while building the text.
        agent->m_replaceSpace = replaceSpace;
        agent->SetText(textKey, {});
    }
}

void LocalizationAgent::SetLocalizationText(Engine::Text* label, const std::string& prefix,
                                            const std::string& textKey, const std::string& suffix,
                                            const std::vector<std::string>& args) {
    if (label != nullptr) {
        label->GetSceneObject()->GetOrAddComponent<LocalizationAgent>()->SetText(prefix, textKey, suffix,
                                                                                 args);
    }
}

// Called from both Awake and SetText, since a static call may set a text before the component
// wakes. The label is looked up only once.
void LocalizationAgent::CheckInit() {
    if (!m_IsInit) {
        m_IsInit = true;
        m_Label = GetComponent<Engine::Text>();
    }
}

void LocalizationAgent::Awake() {
    CheckInit();
    // Has to precede the doOnAwake step, which does nothing while textKey is empty.
    if (useTextContentForKey && !m_IsGetTextKeyOnLabel && m_Label) {
        m_IsGetTextKeyOnLabel = true;
        textKey = m_Label->GetText();
    }
    if (doOnAwake && !m_IsDoneOnAwake) {
        m_IsDoneOnAwake = true;
        DoLocalization();
    }
    m_PackLoaded = KestinGame::GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadLanguageConfigArgs>&) { DoLocalization(); });
}

void LocalizationAgent::DoLocalization() {
    if (!textKey.empty()) {
        // value_or returns a copy, so the arguments stay intact while SetText assigns param.
        SetText(prefix, textKey, suffix, param.value_or(std::vector<std::string>{}));
    }
}

void LocalizationAgent::SetText(const std::string& newTextKey, const std::vector<std::string>& args) {
    SetText(std::string(), newTextKey, std::string(), args);
}

void LocalizationAgent::SetText(const std::string& newPrefix, const std::string& newTextKey,
                                const std::string& newSuffix, const std::vector<std::string>& args) {
    // Stored before the label is checked, so the call is remembered even when there is nothing to
    // write to.
    textKey = newTextKey;
    prefix = newPrefix;
    suffix = newSuffix;
    param = args;
    CheckInit();
    Engine::Text* label = m_Label.Get();
    if (label == nullptr) {
        return;
    }
    std::string text = GetText(textKey);
    // Without a text the prefix and suffix are dropped too, not shown around a gap.
    if (text.empty()) {
        label->SetText(std::string());
        return;
    }
    text = prefix + text + suffix;
    // Spaces are replaced before formatting, so those inside the arguments stay ordinary.
    // Formatting also covers the prefix and suffix, and the style goes around the finished text.
    if (m_replaceSpace && m_Chinese) {
        text = GameUtil::ReplaceBreakingSpaceToNonBreakingSpace(text);
    }
    if (!args.empty()) {
        text = BaseExtensions::Format(text, args);
    }
    label->SetText(UITextTools::AddStyleSymbol(text, textStyle));
}

}  // namespace KavoFramWork
