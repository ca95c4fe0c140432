#pragma once

#include "framework/ui/IGalleryScrollViewItemDataHandler.h"
#include "framework/ui/ScrollView.h"

// The vertical masonry list of the gallery's pictures. Base items (picture cells of one standard
// size) are laid out in rows; big items (theme cards, panels) take the left edge; the base slots
// left free beside a big item, or to the right of the first base item of a row, are reserved and
// filled by the next base items in order. After the layout the entries are sorted into reading
// order, so data indexes follow what the user sees. Entries without the gallery interface keep
// their position and index.
class GalleryScrollView : public KavoFramWork::ScrollView {
public:
    using IGalleryScrollViewItemDataHandler = KavoFramWork::IGalleryScrollViewItemDataHandler;
    // A reserved slot: its reading-order number and its top-left corner.
    struct PosData {
        int id = 0;
        Engine::Vector2 pos;
    };

    // The smallest content height.
    float MinContentHeigth = 0.0f;

    Engine::Vector2 baseItemSize() const { return m_baseItemSize; }
    void SetBaseItemSize(Engine::Vector2 size) { m_baseItemSize = size; }

    // Scrolls only along the view's axis, with the default easing; ignored while a scroll or a
    // drag runs.
    void ScrollToPos(Engine::Vector2 position, float time, Callback onFinish) override;
    // Never lower than the viewport or the smallest content height.
    void SetContentHeight(float height) override;
    void UpdateContentSize() override;

protected:
    void OnCalculateItemPosByVertical() override;
    void OnRefresh() override;
    void CheckFirstItemIsNeedRecycle() override;
    void CheckLastItemIsNeedRecycle() override;
    bool CheckFirstItemIsNeedUpdate() override;
    bool CheckLastItemIsNeedUpdate() override;

private:
    // Reading order: by index, then every entry's index is its list position.
    void SortByIndex();

    Engine::Vector2 m_baseItemSize{400.0f, 400.0f};
    float m_contentHeight = 0.0f;
};
