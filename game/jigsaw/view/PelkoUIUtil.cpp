#include "game/jigsaw/view/PelkoUIUtil.h"

#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/UIConst.h"
#include "game/jigsaw/data/PelkoDataHelper.h"

namespace KestinGame::Pelko::UI {

namespace {

// No device here has a notch.
constexpr float kNotchOffset = 0.0f;

}  // namespace

float PelkoUIUtil::GetJigsawGameTopHeight() {
    return KavoFramWork::UIConst::gameview_topPanelHeight + kNotchOffset;
}

float PelkoUIUtil::GetJigsawGameBottomHeight() {
    return KavoFramWork::UIConst::gameview_bottomPanelHeight + kNotchOffset +
           PelkoDataHelper::GetBannerHeight();
}

float PelkoUIUtil::CanvasToScreen(float v) {
    float canvasWidth = KavoFramWork::GameUtil::GetUICanvasSize().x;
    float screenWidth = KavoFramWork::CanvasMetrics::GetScreenSize().x;
    return canvasWidth > 0.0f ? v * screenWidth / canvasWidth : v;
}

Engine::Rect PelkoUIUtil::GetJigsawGameArea(float topOffset_Screen) {
    Engine::Vector2 screen = KavoFramWork::CanvasMetrics::GetScreenSize();
    float bottom = CanvasToScreen(GetJigsawGameBottomHeight());
    float top = screen.y - CanvasToScreen(GetJigsawGameTopHeight()) - topOffset_Screen;
    return Engine::Rect::MinMax(0.0f, bottom, screen.x, top);
}

PelkoUIUtil::TrayLink& PelkoUIUtil::Tray() {
    static TrayLink link;
    return link;
}

void PelkoUIUtil::SetTray(IPelkoTileTray* tray) {
    Tray() = TrayLink{tray, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(tray))};
}

IPelkoTileTray* PelkoUIUtil::GetTray() {
    TrayLink& link = Tray();
    return link.life ? link.tray : nullptr;
}

bool PelkoUIUtil::CheckScreenPosInListUI(Engine::Vector2 screenPos) {
    IPelkoTileTray* tray = GetTray();
    return tray != nullptr && tray->CheckSreenPosIsInContent(screenPos);
}

bool PelkoUIUtil::TryToPutDownTileToList(Engine::Vector2 screenPos, int tileId) {
    IPelkoTileTray* tray = GetTray();
    return tray != nullptr && tray->TryToPutDownTileToList(screenPos, tileId);
}

}  // namespace KestinGame::Pelko::UI
