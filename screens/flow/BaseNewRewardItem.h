#pragma once

#include "framework/core/events/PropType.h"
#include "screens/flow/PopBaseComponent.h"

namespace PelkoParade::UI {

// One line of a reward list: the prop and how many ("Gems x 5"); its prop is set in the template.
class BaseNewRewardItem final : public PopBaseComponent {
public:
    static constexpr const char* kGemsKey = "Gems x {0}";
    static constexpr const char* kHintsKey = "Hints x {0}";

    // The localised line for the count; "?" in place of a count of 0 or less.
    void Refresh(int count);

    KestinGame::PropType itemType = KestinGame::PropType::Gem;
};

// Registers the template component "BaseNewRewardItem" with its "itemType" ("Gem" or "Hint").
void RegisterBaseNewRewardItem();

}  // namespace PelkoParade::UI
