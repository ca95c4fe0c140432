#pragma once

namespace KavoFramWork {

// What an entry offers to take part in the masonry layout: whether it is a base item (one
// standard slot) and the reading-order number the layout gives it.
class IGalleryScrollViewItemDataHandler {
public:
    virtual ~IGalleryScrollViewItemDataHandler() = default;

    virtual bool isBaseItem() const = 0;
    virtual int id() const = 0;
    virtual void SetId(int id) = 0;
};

}  // namespace KavoFramWork
