#pragma once

#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "screens/gallery/GalleryMainListItem.h"

namespace PelkoParade::UI {

// The big cell of the newest daily picture: a picture cell with the month ("Root/Month"), the
// two-digit day ("Root/Day") and the daily red dot ("Root/RedDot").
class DailyBigPicItem final : public GalleryMainListItem {
public:
    static constexpr const char* kTemplateName = "DailyBigListItem";

    Engine::Text* monthText() const { return month.Get(); }
    Engine::Text* dayText() const { return day.Get(); }

protected:
    void OnInitCell() override;
    void OnRedrawCell() override;

private:
    Engine::Ref<Engine::Text> month;
    Engine::Ref<Engine::Text> day;
    Engine::Ref<Engine::SceneObject> redTip;
};

}  // namespace PelkoParade::UI
