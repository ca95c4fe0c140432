/*
 * Binds the parts of a picture cell once and decides at each refresh whether its content shows,
 * judging by itemData alone. LoadTexture works apart from that: it puts up the loading look,
 * requests the picture and swaps the looks in the callback. The parts are optional, so each use
 * tests them first.
 */
#include "screens/gallery/JigsawItem.h"

#include "framework/core/tools/GameUtil.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void JigsawItem::OnInit() {
    ScrollViewItem::OnInit();
    scaleRoot = UIChild::Optional<Engine::RectTransform>(*this, "Root");
    totalBtn = UIChild::Optional<Engine::Button>(*this, "Root/Button");
    rawImage = UIChild::Optional<Engine::RawImage>(*this, "Root/Picture");
    loadingObj = UIChild::OptionalObject(*this, "Root/Loading");
    topPanel = UIChild::OptionalObject(*this, "Root/Top");
    completeObj = UIChild::OptionalObject(*this, "Root/Top/Complete");
    videoObj = UIChild::OptionalObject(*this, "Root/Top/Video");
    if (scaleRoot) {
        // The horizontal ratio serves both axes to keep the cell's proportions: a ratio of 1.2
        // gives a scale of 1.2 by 1.2.
        const float scale = KavoFramWork::GameUtil::GetCanvasRatio().x;
        scaleRoot->SetLocalScale({scale, scale, 1.0f});
    }
}

void JigsawItem::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    Redraw();
}

void JigsawItem::OnRefresh() {
    ScrollViewItem::OnRefresh();
    Redraw();
}

void JigsawItem::Redraw() {
    if (scaleRoot) {
        scaleRoot->GetSceneObject()->SetActive(itemData != nullptr);
    }
}

void JigsawItem::OnRecycle() {
    ScrollViewItem::OnRecycle();
    // Dropping the entry does not hide the content by itself; the next Redraw does.
    itemData = nullptr;
}

void JigsawItem::LoadTexture(const std::string& picNameID) {
    if (!rawImage || rawImage->GetTexture() != nullptr) {
        return;
    }
    if (loadingObj) {
        loadingObj->SetActive(true);
    }
    if (topPanel) {
        topPanel->SetActive(false);
    }
    Engine::Ref<JigsawItem> self(this);
    KestinGame::Pelko::PelkoUtil::LoadJigsawImage_Low(*this, picNameID, [self](Engine::Texture2D* texture) {
        // The cell or its image may be gone by the time the picture arrives. Without a texture the
        // loading look stays up.
        if (texture == nullptr || !self || !self->rawImage) {
            return;
        }
        self->rawImage->SetTexture(texture);
        if (self->loadingObj) {
            self->loadingObj->SetActive(false);
        }
        if (self->topPanel) {
            self->topPanel->SetActive(true);
        }
    });
}

}  // namespace PelkoParade::UI
