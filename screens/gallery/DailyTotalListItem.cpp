/*
 * Adds a date badge to the base picture cell through its init and redraw hooks.
 */
#include "screens/gallery/DailyTotalListItem.h"

#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void DailyTotalListItem::OnInitCell() {
    picDateComp = UIChild::Get<DailyPicDateComp>(*this, "Root/Date");
    if (picDateComp) {
        picDateComp->Init();
    }
}

void DailyTotalListItem::OnRedrawCell() {
    if (picDateComp) {
        const auto& data = ItemData();
        // An empty cell and a placeholder both pass null, which clears the badge.
        picDateComp->SetData(data ? data->picData.get() : nullptr);
    }
}

}  // namespace PelkoParade::UI
