/*
 * Puts the text of a key on the label of the same object. SetText asks the source for the text,
 * adds prefix and suffix, swaps the spaces for Chinese, fills in the arguments and adds the style
 * markers, in that order. The source and the language flag are static and shared by all
 * components; changing them redraws nothing, so a label shows the change at its next SetText.
 */
#include "framework/core/tools/LocalizationAgent.h"

#include "engine/ui/Text.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/core/tools/GameUtil.h"

namespace KavoFramWork {

namespace {

// The label's text in its bold or italic style markers.
std::string InStyle(const std::string& text, Engine::FontStyle style) {
    switch (style) {
        case Engine::FontStyle::Bold:
            return "<b>" + text + "</b>";
        case Engine::FontStyle::Italic:
            return "<i>" + text + "</i>";
        case Engine::FontStyle::BoldAndItalic:
            return "<b><i>" + text + "</i></b>";
        case Engine::FontStyle::Normal:
            break;
    }
    return text;
}

}  // namespace

void LocalizationAgent::SetTextSource(TextSource source) {
    Source() = std::move(source);
}

void LocalizationAgent::SetChineseLanguage(bool chinese) {
    m_Chinese = chinese;
}

LocalizationAgent::TextSource& LocalizationAgent::Source() {
    static TextSource source;
    return source;
}

void LocalizationAgent::SetText(const std::string& prefix, const std::string& textKey,
                                const std::string& suffix, const std::vector<std::string>& args) {
    auto* label = GetSceneObject()->GetComponent<Engine::Text>();
    if (label == nullptr) {
        return;
    }
    std::optional<std::string> found = Source() ? Source()(textKey) : std::nullopt;
    if (!found) {
        // A key without text clears the label, so the prefix and suffix are dropped too.
        label->SetText(std::string());
        return;
    }
    std::string text = prefix + *found + suffix;
    if (m_replaceSpace && m_Chinese) {
        text = GameUtil::ReplaceBreakingSpaceToNonBreakingSpace(text);
    }
    // Formatting follows the space swap, so spaces inside the arguments stay ordinary; without
    // arguments the text is not formatted at all.
    if (!args.empty()) {
        text = BaseExtensions::Format(text, args);
    }
    label->SetText(InStyle(text, label->GetFontStyle()));
}

void LocalizationAgent::SetText(const std::string& textKey, const std::vector<std::string>& args) {
    SetText(std::string(), textKey, std::string(), args);
}

}  // namespace KavoFramWork
