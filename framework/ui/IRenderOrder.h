#pragma once

namespace KavoFramWork {

// A part of a window that draws with a sorting order of its own (a canvas, a particle effect, a
// mesh or a trail), re-numbered with its window.
class IRenderOrder {
public:
    virtual ~IRenderOrder() = default;
    virtual int sortingOrder() = 0;
    virtual void SetSortingOrder(int order) = 0;
    // The order the part had when it was first initialised; re-numbering never changes it.
    virtual int originalValue() = 0;
};

}  // namespace KavoFramWork
