#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScrollViewItem.h"
#include "screens/gallery/DailyData.h"

namespace PelkoParade::UI {

// The header of a month in the daily list: the month's name ("Root/Name") and how many of its
// pictures are finished over the days of that month ("Root/Count/Text", for instance "4/30").
class DailyMonthItem final : public KavoFramWork::ScrollViewItem {
public:
    static constexpr const char* kTemplateName = "DailyMonthListItem";

    // The key of the month's full name (1 to 12), localised when asked; another number as text.
    static std::string GetFullMonthString(int month, bool localize);
    // The key of its short name, with a capital or a small first letter.
    static std::string GetSimpleMonthString(int month, bool capital, bool localize);
    static int DaysInMonth(int year, int month);
    Engine::Text* countText() const { return m_numTxt.Get(); }
    Engine::Text* nameText() const { return m_text.Get(); }

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRefresh() override { Redraw(); }

private:
    void Redraw();

    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Text> m_numTxt;
    Engine::Ref<Engine::RectTransform> m_scaleRect;
    std::shared_ptr<DailyData> itemData;
};

}  // namespace PelkoParade::UI
