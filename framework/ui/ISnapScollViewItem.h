#pragma once

#include "engine/math/Vector2.h"

namespace KestinGame {

// An item of the snapping carousel.
class ISnapScollViewItem {
public:
    virtual ~ISnapScollViewItem() = default;

    // Width and height.
    virtual Engine::Vector2 GetItemSize() = 0;
    // Places the item by its anchored position.
    virtual void SetItemAnchorPos(Engine::Vector2 position) = 0;
    // The item's value from the scale curve; what it does with it is its own affair.
    virtual void SetItemInterp(float value) = 0;
};

}  // namespace KestinGame
