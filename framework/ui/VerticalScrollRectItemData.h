#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"

namespace KavoFramWork {

class VerticalScrollRectItem;

// One row of the variable-height list: its payload, template name, list position, top (0 for the
// first row, negative below it), height, live row object and whether the row sizes itself.
// With c the content's vertical position and v the viewport height, the row's top on screen is
// AnchorPositionY + c.
class VerticalScrollRectItemData {
public:
    VerticalScrollRectItemData(std::string name, float length, std::any data, bool layoutControl)
        : data(std::move(data)), name(std::move(name)), Length(length), LayoutControl(layoutControl) {}

    // Its top lies below the viewport.
    bool IsHideDownside(float c, float v) const { return AnchorPositionY + c < -v; }
    // Its bottom lies above the viewport.
    bool IsHideUpside(float c) const { return AnchorPositionY + c - Length > 0; }
    bool IsShow(float c, float v) const { return !IsHideDownside(c, v) && !IsHideUpside(c); }

    std::any data;
    std::string name;
    int Index = 0;
    float AnchorPositionY = 0.0f;
    float Length = 0.0f;
    Engine::Ref<VerticalScrollRectItem> Item;
    bool LayoutControl = false;
};

}  // namespace KavoFramWork
