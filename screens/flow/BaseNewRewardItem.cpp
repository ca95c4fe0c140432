/*
 * Puts the number into the localised reward line and hands it to ShowTxt, and registers the item
 * so that a template can choose its prop. The prop picks the text key, so itemType has to be in
 * place before Refresh runs.
 */
#include "screens/flow/BaseNewRewardItem.h"

#include <string>

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "framework/ui/LocalizationAgent.h"

namespace PelkoParade::UI {

void BaseNewRewardItem::Refresh(int count) {
    std::string text = KavoFramWork::LocalizationAgent::GetText(
        itemType == KestinGame::PropType::Hint ? kHintsKey : kGemsKey);
    const std::string value = count > 0 ? std::to_string(count) : "?";
    // "{0}" is three characters long, so with a count of 5 "Gems x {0}" becomes "Gems x 5". A
    // translation without the placeholder is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    ShowTxt(text);
}

void RegisterBaseNewRewardItem() {
    Engine::TemplateRegistry::RegisterComponent<BaseNewRewardItem>(
        "BaseNewRewardItem",
        [](BaseNewRewardItem& item, const nlohmann::json& settings, Engine::TemplateContext&) {
            item.itemType = KestinGame::PropType::Gem;
            return Engine::TemplateFields::Enum<KestinGame::PropType>(
                settings, "itemType",
                {{"Gem", KestinGame::PropType::Gem}, {"Hint", KestinGame::PropType::Hint}},
                [&](KestinGame::PropType type) { item.itemType = type; });
        },
        [](const BaseNewRewardItem& from, BaseNewRewardItem& to, Engine::CloneContext&) {
            to.itemType = from.itemType;
        });
}

}  // namespace PelkoParade::UI
