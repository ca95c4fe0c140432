#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "framework/ui/ScrollView.h"
#include "screens/gallery/PaintTagType.h"

namespace PelkoParade::UI {

// The data of an empty page's tip: which page and the size it fills.
struct NewPaintedNoDataTipData {
    static constexpr const char* kTemplateName = "MyPaintNonPicTipPanel";

    PaintTagType tagType = PaintTagType::notFinish;
    Engine::Vector2 size;

    // The tip entry of the page, filling the list's rectangle inside its paddings.
    static std::shared_ptr<NewPaintedNoDataTipData> ForList(KavoFramWork::ScrollView& view,
                                                            PaintTagType type) {
        auto tip = std::make_shared<NewPaintedNoDataTipData>();
        tip->tagType = type;
        const Engine::Rect rect = static_cast<Engine::RectTransform*>(view.GetTransform())->GetRect();
        tip->size = {rect.width - static_cast<float>(view.paddingLeft() + view.paddingRight()),
                     rect.height - static_cast<float>(view.paddingTop() + view.paddingBottom())};
        return tip;
    }
};

}  // namespace PelkoParade::UI
