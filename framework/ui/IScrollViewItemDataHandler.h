#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace KavoFramWork {

// One data entry of a recycling list: its list position, its size and layout position (the
// top-left corner in content coordinates) with their valid flags, the name of the item template
// that shows it and the payload handed to that item.
class IScrollViewItemDataHandler {
public:
    virtual ~IScrollViewItemDataHandler() = default;

    virtual int index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual Engine::Vector2 size() const = 0;
    // Also marks the size valid.
    virtual void SetSize(Engine::Vector2 size) = 0;
    virtual Engine::Vector2 presetPos() const = 0;
    // Also marks the position valid.
    virtual void SetPresetPos(Engine::Vector2 position) = 0;
    virtual const std::string& GetTemplateName() const = 0;
    virtual const std::any& GetData() const = 0;
    virtual bool IsSizeValid() const = 0;
    virtual bool IsPresetPosValid() const = 0;
    // A space entry takes a grid strand of its own.
    virtual bool IsSpaceItem() const = 0;
};

// Entries are shared between the caller that made them and the views that list them.
using ScrollViewDataPtr = std::shared_ptr<IScrollViewItemDataHandler>;

}  // namespace KavoFramWork
