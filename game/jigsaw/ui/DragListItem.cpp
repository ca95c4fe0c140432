/*
 * Runs one slot of a drag list: its parts are looked up on first use, SetData fills it for a tile,
 * and Reset clears it for another SetData. Show and hide animate only a number, scale, from which
 * GetItemSize derives the slot's length. The scale and move animations share one handle, so
 * starting either ends the other.
 */
#include "game/jigsaw/ui/DragListItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/UIConst.h"
#include "game/jigsaw/core/KGameSettings.h"

namespace KestinGame::Pelko::UI {

using KavoFramWork::UIConst;

void DragListItem::Bind() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    Engine::SceneObject* self = GetSceneObject();
    rect = static_cast<Engine::RectTransform*>(self->GetTransform());
    if (Engine::SceneObject* root = self->FindChild("IconRoot")) {
        iconRoot = static_cast<Engine::RectTransform*>(root->GetTransform());
        icon = root->GetComponentInChildren<PelkoTileImageItem>(true);
    }
    if (Engine::SceneObject* label = self->FindChild("Tip")) {
        tip = label->GetComponent<Engine::Text>();
    }
}

Engine::RectTransform& DragListItem::Rect() {
    Bind();
    return *rect;
}

void DragListItem::SetData(const DragItemData& data) {
    Bind();
    itemData = data;
    SetStatus(ItemStatus::inList);
    if (tip) {
        const bool editor = KGameSettings::replayMode == PelkoReplayMode::LevelEditor;
        tip->GetSceneObject()->SetActive(editor);
        tip->SetText(std::to_string(data.id));
    }
    GetSceneObject()->SetName("UIDragItem_" + std::to_string(data.id));
    if (icon) {
        icon->SetTile(data.id);
    }
    if (iconRoot) {
        iconRoot->SetSizeDelta({UIConst::dragItemWidth, UIConst::dragItemWidth});
        // The slot takes the icon's width and keeps its own height.
        rect->SetSizeDelta({iconRoot->GetSizeDelta().x, rect->GetSizeDelta().y});
    }
}

void DragListItem::SetStatus(ItemStatus value) {
    Bind();
    status = value;
    if (iconRoot) {
        iconRoot->GetSceneObject()->SetActive(status == ItemStatus::inList);
    }
}

void DragListItem::Reset() {
    Bind();
    rect->SetAnchoredPosition({0, 0});
    curAni.Kill();
    // Set directly rather than through SetStatus, so the icon root stays as active or inactive as
    // it was until the next SetData.
    status = ItemStatus::none;
    scale = 1.0f;
    itemData.reset();
}

Engine::Tween& DragListItem::StartScaleTween(float to) {
    // The new tween starts from the current scale: a hide begun when a show has reached 0.4 runs
    // from 0.4 to 0, without a jump.
    curAni.Kill();
    Engine::Ref<DragListItem> self(this);
    Engine::Tween& tween = Engine::Tweens::Virtual(scale, to, kSlotSeconds, [self](float value) {
        if (self) {
            self->scale = value;
        }
    });
    tween.SetTarget(this);
    curAni = tween;
    return tween;
}

Engine::Tween& DragListItem::PlayHideAni() {
    return StartScaleTween(0.0f);
}

Engine::Tween& DragListItem::PlayShowAni() {
    scale = 0.0f;
    return StartScaleTween(1.0f);
}

Engine::Tween& DragListItem::PlayMovePosYAni(float y) {
    curAni.Kill();
    Engine::Tween& tween = Engine::UITweens::AnchorPosY(&Rect(), y, kMoveYSeconds);
    curAni = tween;
    return tween;
}

void DragListItem::SetLocalPosY(float y) {
    // Rect() binds first, which makes the direct use of rect on the next line valid.
    Engine::Vector2 position = Rect().GetAnchoredPosition();
    rect->SetAnchoredPosition({position.x, y});
}

void DragListItem::SetAnchorPosX(float x) {
    Engine::Vector2 position = Rect().GetAnchoredPosition();
    rect->SetAnchoredPosition({x, position.y});
}

float DragListItem::GetItemSize() const {
    // At scale 1 this is dragItemWidth; at 0 it is minus dragItemSpace, so a sum that adds one
    // space per slot gets nothing from a hidden one.
    return (UIConst::dragItemWidth + UIConst::dragItemSpace) * scale - UIConst::dragItemSpace;
}

}  // namespace KestinGame::Pelko::UI
