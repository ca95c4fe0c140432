/*
 * Runs a small floating preview of the picture that can be dragged and pinched. Drag events from
 * one finger are passed to the onbegindrag and ondrag callbacks, while Update turns the distance
 * between two fingers into a scale. Both features share recordTwoFingerDis: while it is positive a
 * pinch is on and drags are ignored. ChangeAnchorPos keeps the preview within the free area and is
 * run again after each resize.
 */
#include "game/jigsaw/ui/PanelView_TipView.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/loading/CacheExtension.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIConst.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko::UI {

using Engine::Vector2;
using KavoFramWork::CacheExtension;

namespace {

// The tray's panel below the preview's lowest place.
constexpr float kBottomPanel = KavoFramWork::UIConst::gameview_bottomPanelHeight;

// The board picture's width in canvas units as the game camera shows it; 0 without a camera.
float BoardWidthOnCanvas() {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    const PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    if (board == nullptr || camera == nullptr || camera->GetCamera() == nullptr) {
        return 0.0f;
    }
    // The two edges are taken at plus and minus half the width, so the board is treated as centred
    // on world x = 0.
    const float half = board->renderSize.x / 2;
    const Engine::Vector3 left = camera->GetCamera()->WorldToScreenPoint({-half, 0, 0});
    const Engine::Vector3 right = camera->GetCamera()->WorldToScreenPoint({half, 0, 0});
    const float screenWidth = KavoFramWork::CanvasMetrics::GetScreenSize().x;
    const float canvasWidth = KavoFramWork::GameHelper::GetCanvasSize().x;
    // Converts screen pixels to canvas units: 540 pixels on a 1080 screen with a canvas 750 wide
    // give 375.
    return screenWidth > 0.0f ? (right.x - left.x) * canvasWidth / screenWidth : 0.0f;
}

// How far the active children (the close button at a corner) reach past the rect on each side:
// left, right, bottom, top, in the rect's units.
std::array<float, 4> ChildOverhang(const Engine::RectTransform& rect) {
    std::array<float, 4> overhang{};
    const Engine::Rect own = rect.GetRect();
    const Engine::SceneObject* object = rect.GetSceneObject();
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        const Engine::SceneObject* child = object->GetChild(i);
        const auto* childRect = dynamic_cast<const Engine::RectTransform*>(child->GetTransform());
        // Hidden children take no room, so they do not narrow the allowed area.
        if (childRect == nullptr || !child->GetActiveSelf()) {
            continue;
        }
        // Corners are brought into the rect's own space first. With a right edge at 100, a corner
        // at 120 gives an overhang of 20, and children wholly inside leave the zeros.
        for (const Engine::Vector3& corner : childRect->GetWorldCorners()) {
            const Engine::Vector3 local = rect.InverseTransformPoint(corner);
            overhang[0] = std::max(overhang[0], own.XMin() - local.x);
            overhang[1] = std::max(overhang[1], local.x - own.XMax());
            overhang[2] = std::max(overhang[2], own.YMin() - local.y);
            overhang[3] = std::max(overhang[3], local.y - own.YMax());
        }
    }
    return overhang;
}

}  // namespace

void PanelView_TipView::OnInit() {
    rect = static_cast<Engine::RectTransform*>(GetTransform());
    img = GetSceneObject()->GetComponentInChildren<Engine::RawImage>(true);
    // The unscaled size, on which every later resize is based.
    originalV2 = rect->GetSizeDelta();
    const float boardWidth = BoardWidthOnCanvas();
    if (boardWidth > 0.0f) {
        // The preview may grow until it is as wide as the board: a board twice tipViewWidth allows
        // a scale of 2, and a narrower one allows no growth. This is measured once, so later
        // camera zoom does not change it.
        maxScaleSize = std::max(1.0f, boardWidth / KavoFramWork::UIConst::tipViewWidth);
    }
}

void PanelView_TipView::LoadPic(const std::string& picName) {
    // The previous picture is cleared first, so it does not stay up while the new one loads.
    Dispose();
    if (!img) {
        return;
    }
    Engine::Ref<Engine::RawImage> image = img;
    CacheExtension::LoadPicture(
        img.Get(), picName, KavoFramWork::PicTextureType::NoPaint_Low, KavoFramWork::PicAspectType::Normal,
        KavoFramWork::PicSourceType::Default, KavoFramWork::LoadPriority::Normal,
        CacheExtension::FinishCallback::From(
            this, [image](Engine::Texture2D* texture, KavoFramWork::PictureLoadContextInfo) {
                // The load may finish after the image has gone or without a texture, so both are
                // tested.
                if (image && texture != nullptr) {
                    CacheExtension::SetTexture(image.Get(), texture);
                }
            }));
}

void PanelView_TipView::Dispose() {
    if (img && img->GetTexture() != nullptr) {
        CacheExtension::SetTexture(img.Get(), nullptr);
    }
}

void PanelView_TipView::ChangeAnchorPos(float x, float y) {
    if (!rect) {
        return;
    }
    const Vector2 canvas = KavoFramWork::GameHelper::GetCanvasSize();
    const Vector2 size = rect->GetSizeDelta();
    const auto [left, right, under, over] = ChildOverhang(*rect);
    // Lowest centre position, measured from the canvas centre: the banner, inset and tray stack up
    // from the bottom edge, then half the preview and its lower overhang.
    const float bottom = PelkoDataHelper::GetBannerHeight() +
                         KavoFramWork::GameHelper::GetIphoneXTopDis_Smart() + kBottomPanel + size.y / 2 +
                         under - canvas.y / 2;
    // Fully on screen between the top bar and the tray, its close button included: the centre
    // stays half the preview's size and the button's overhang inside each edge.
    const float minX = size.x / 2 + left - canvas.x / 2;
    // On a canvas 750 wide, a 300 preview with a right overhang of 20 may move from -225 to 205.
    // The max keeps the upper bound from falling below the lower one, which std::clamp requires; a
    // preview too wide to fit rests at minX.
    const float maxX = std::max(minX, canvas.x / 2 - size.x / 2 - right);
    // The same guard vertically: when the height is too small, staying above the tray wins over
    // clearing the top bar.
    const float maxY =
        std::max(bottom, canvas.y / 2 - PelkoUIUtil::GetJigsawGameTopHeight() - size.y / 2 - over);
    rect->SetAnchoredPosition({std::clamp(x, minX, maxX), std::clamp(y, bottom, maxY)});
}

void PanelView_TipView::SetDeltaScale(float delta) {
    // The scale is kept from 1 to maxScaleSize: with a limit of 2, adding 0.3 to 1.9 gives 2.
    localScalePar = std::min(std::max(localScalePar + delta, 1.0f), maxScaleSize);
    if (rect) {
        // Scaling from the original size, not the current one, stops repeated pinches from
        // compounding.
        rect->SetSizeDelta(originalV2 * localScalePar);
        // A grown preview is kept on screen too.
        ChangeAnchorPos(rect->GetAnchoredPosition().x, rect->GetAnchoredPosition().y);
    }
}

void PanelView_TipView::OnBeginDrag(Engine::PointerEventData& eventData) {
    // The first pointer owns the drag until it ends; -1 means that none does.
    if (start_pointer_Id != -1) {
        return;
    }
    start_pointer_Id = eventData.pointerId;
    if (onbegindrag) {
        onbegindrag(eventData.position, eventData.pressPosition);
    }
}

void PanelView_TipView::OnDrag(Engine::PointerEventData& eventData) {
    // Other fingers are ignored, and so is the owner during a pinch, so resizing does not also
    // move the preview.
    if (eventData.pointerId != start_pointer_Id || recordTwoFingerDis > 0.0f) {
        return;
    }
    if (ondrag) {
        ondrag(eventData.position);
    }
}

void PanelView_TipView::OnEndDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != start_pointer_Id) {
        return;
    }
    // The pointer is released even after a pinch, or no later drag could begin; only the final
    // move is skipped.
    start_pointer_Id = -1;
    if (recordTwoFingerDis <= 0.0f && ondrag) {
        ondrag(eventData.position);
    }
}

void PanelView_TipView::Update() {
    const int touches = Engine::Input::GetTouchCount();
    // The pinch ends only when all fingers are up. Lifting one of two keeps the stored distance,
    // so the remaining finger does not start dragging the preview.
    if (touches == 0) {
        recordTwoFingerDis = -1.0f;
        return;
    }
    if (touches < 2) {
        return;
    }
    const Vector2 a = Engine::Input::GetTouch(0).position;
    const Vector2 b = Engine::Input::GetTouch(1).position;
    const float distance = Vector2::Distance(a, b);
    // A negative value means no pinch yet. Both fingers must be over UI to begin one, and that
    // first frame only records the distance.
    if (recordTwoFingerDis < 0.0f) {
        if (KavoFramWork::StaticTool::IsPointInUI(a) && KavoFramWork::StaticTool::IsPointInUI(b)) {
            recordTwoFingerDis = distance;
        }
        return;
    }
    // Only the change since the last frame counts: fingers going from 200 to 260 apart add 60 *
    // screenRatio to the scale.
    SetDeltaScale((distance - recordTwoFingerDis) * screenRatio);
    recordTwoFingerDis = distance;
}

}  // namespace KestinGame::Pelko::UI
