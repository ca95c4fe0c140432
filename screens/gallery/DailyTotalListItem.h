#pragma once

#include "engine/core/Ref.h"
#include "screens/gallery/DailyPicDateComp.h"
#include "screens/gallery/GalleryMainListItem.h"

namespace PelkoParade::UI {

// A picture cell of the daily grid with the day badge of its picture ("Root/Date").
class DailyTotalListItem final : public GalleryMainListItem {
public:
    static constexpr const char* kTemplateName = "DailyDoubleListItem";

    DailyPicDateComp* PicDateComp() const { return picDateComp.Get(); }

protected:
    void OnInitCell() override;
    void OnRedrawCell() override;

private:
    Engine::Ref<DailyPicDateComp> picDateComp;
};

}  // namespace PelkoParade::UI
