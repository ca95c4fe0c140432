#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/jigsaw/ui/PelkoTileImageItem.h"
#include "game/jigsaw/view/DragItemData.h"

namespace KestinGame::Pelko::UI {

// One icon of the tray. Its slot width follows `scale` (0..1), animated when the icon leaves or
// re-enters the strip; at most one of its animations runs at a time.
class DragListItem final : public Engine::Behaviour {
public:
    static constexpr float kSlotSeconds = 0.3f;
    static constexpr float kMoveYSeconds = 0.2f;

    enum class ItemStatus { none = 0, inOuter = 1, inList = 2 };

    // Shows the tile (named "UIDragItem_<id>"); status inList.
    void SetData(const DragItemData& data);
    void SetStatus(ItemStatus status);
    ItemStatus Status() const { return status; }
    const std::optional<DragItemData>& ItemData() const { return itemData; }
    // Back to the recycled state.
    void Reset();
    float Scale() const { return scale; }
    Engine::Tween& PlayHideAni();
    Engine::Tween& PlayShowAni();
    Engine::Tween& PlayMovePosYAni(float y);
    void SetLocalPosY(float y);
    void SetAnchorPosX(float x);
    // The slot's width at the current scale (the icon's gap before it included).
    float GetItemSize() const;
    Engine::RectTransform& Rect();

private:
    void Bind();
    Engine::Tween& StartScaleTween(float to);

    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::RectTransform> iconRoot;
    Engine::Ref<PelkoTileImageItem> icon;
    Engine::Ref<Engine::Text> tip;
    bool m_Bound = false;
    ItemStatus status = ItemStatus::none;
    std::optional<DragItemData> itemData;
    Engine::TweenHandle curAni;
    float scale = 1.0f;
};

}  // namespace KestinGame::Pelko::UI
