#pragma once

#include "engine/ui/Text.h"
#include "screens/gallery/GalleryMainListItem.h"

namespace PelkoParade::UI {

// A picture cell of the daily grid with the two-digit day of its picture ("Root/Date/Text").
class DailyTotalListItem final : public GalleryMainListItem {
public:
    static constexpr const char* kTemplateName = "DailyDoubleListItem";

    // The day of the month with two digits.
    static std::string TwoDigitDay(int day);
    Engine::Text* dateText() const { return m_dateText.Get(); }

protected:
    void OnInitCell() override;
    void OnRedrawCell() override;

private:
    Engine::Ref<Engine::Text> m_dateText;
};

}  // namespace PelkoParade::UI
