#pragma once

#include <memory>
#include <vector>

#include "framework/ui/VerticalScrollRectItemData.h"

namespace KavoFramWork {

// The rows of a variable-height list in order, with their total height.
class VerticalScrollRectTotalData {
public:
    void Clear() {
        m_list.clear();
        m_contentHeight = 0.0f;
    }

    std::vector<std::shared_ptr<VerticalScrollRectItemData>> m_list;
    float m_contentHeight = 0.0f;
};

}  // namespace KavoFramWork
