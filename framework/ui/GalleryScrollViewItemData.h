#pragma once

#include <utility>

#include "framework/ui/IGalleryScrollViewItemDataHandler.h"
#include "framework/ui/ScrollViewItemData.h"

namespace KavoFramWork {

// An entry of the masonry gallery list: always with a declared size; base items fill the
// standard slots, the others (theme cards, panels) take the left edge.
class GalleryScrollViewItemData final : public ScrollViewItemData, public IGalleryScrollViewItemDataHandler {
public:
    GalleryScrollViewItemData(std::string templateName, std::any data, Engine::Vector2 size,
                              bool isBaseItem = false)
        : ScrollViewItemData(std::move(templateName), std::move(data), size), m_isBaseItem(isBaseItem) {}

    bool isBaseItem() const override { return m_isBaseItem; }
    int id() const override { return m_id; }
    void SetId(int id) override { m_id = id; }

private:
    bool m_isBaseItem;
    int m_id = 0;
};

}  // namespace KavoFramWork
