/*
 * Connects the preview's buttons and drags to the board's preview flag and the preview's position.
 * The buttons only set the flag; the status event then makes the subscription from OnBeforeShow
 * fade the preview and swap the toggle's two looks. OnInit has to find the preview before anything
 * else can work, and OnBeforeHide ends the subscription.
 */
#include "game/jigsaw/ui/TipViewMgr.h"

#include "engine/ui/UITweens.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/GameHelper.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoUIBridge.h"

namespace KestinGame::Pelko::UI {

using Engine::Vector2;

namespace {

PelkoBoardCtrl* Board() {
    return PelkoBoardCtrl::InstanceNotAutoCreate();
}

}  // namespace

void TipViewMgr::OnInit() {
    Rect = static_cast<Engine::RectTransform*>(GetTransform());
    tv = GetSceneObject()->GetComponentInChildren<PanelView_TipView>(true);
    cg = tv ? tv->GetSceneObject()->GetComponent<Engine::CanvasGroup>() : nullptr;
    if (Engine::SceneObject* close = tv ? tv->GetSceneObject()->FindChild("Close") : nullptr) {
        btn_close = close->GetComponent<Engine::Button>();
    }
    if (!tv) {
        return;
    }
    tv->OnInit();
    Engine::Ref<TipViewMgr> self(this);
    // The callbacks are stored in the preview, so they hold a Ref and do nothing once this
    // controller is gone.
    tv->onbegindrag = [self](Vector2 current, Vector2 press) {
        if (self) {
            self->OnBiginDrag(current, press);
        }
    };
    tv->ondrag = [self](Vector2 current) {
        if (self) {
            self->OnDrag(current);
        }
    };
    if (btn_close) {
        btn_close->GetOnClick().AddListener([] {
            if (PelkoBoardCtrl* board = Board()) {
                board->SetShowTipView(false);
            }
        });
    }
    if (btn_change) {
        btn_change->GetOnClick().AddListener([] {
            if (PelkoBoardCtrl* board = Board()) {
                board->SetShowTipView(!board->ShowTipView());
            }
        });
    }
}

void TipViewMgr::OnBeforeShow() {
    if (!tv) {
        return;
    }
    tv->ResetScale();
    const float height = KavoFramWork::GameHelper::GetCanvasSize().y;
    // ResetScale changes only the stored factor; a change of zero applies it to the preview on
    // screen.
    tv->SetDeltaScale(0.0f);
    // With a canvas 1920 high, the start height is 960 - 240 = 720, less the top distance.
    tv->ChangeAnchorPos(kStartOffset.x,
                        height / 2 + kStartOffset.y - KavoFramWork::GameHelper::GetIphoneXTopDis_Smart());
    Hide(false);
    tv->LoadPic(KGameSettings::picName);
    // Dropping the old subscription first keeps repeated shows from handling each event twice.
    m_Subscriptions.clear();
    m_Subscriptions.push_back(
        PelkoUIBridge::NormalJigsaw::onJigsawPreViewStatusChanged.Subscribe(this, [this](const auto&) {
            const PelkoBoardCtrl* board = Board();
            if (board != nullptr && board->ShowTipView()) {
                Show();
            } else {
                Hide(true);
            }
            RefreshLooks();
        }));
    RefreshLooks();
}

void TipViewMgr::OnBeforeHide() {
    if (tv) {
        tv->Dispose();
    }
    m_Subscriptions.clear();
}

void TipViewMgr::Show() {
    // Ends a fade still running, so two fades do not pull the alpha in opposite directions.
    tween.Kill();
    tween = Engine::UITweens::Fade(cg.Get(), 1.0f, kFadeSeconds);
    cg->SetBlocksRaycasts(true);
}

void TipViewMgr::Hide(bool animation) {
    tween.Kill();
    if (animation) {
        tween = Engine::UITweens::Fade(cg.Get(), 0.0f, kFadeSeconds);
    } else {
        cg->SetAlpha(0.0f);
    }
    // The preview stays active at zero alpha, so it must stop catching touches meant for what lies
    // under it.
    cg->SetBlocksRaycasts(false);
}

void TipViewMgr::RefreshLooks() {
    const PelkoBoardCtrl* board = Board();
    const bool shown = board != nullptr && board->ShowTipView();
    if (obj_show) {
        obj_show->SetActive(shown);
    }
    if (obj_close) {
        obj_close->SetActive(!shown);
    }
}

Vector2 TipViewMgr::LocalPoint(Vector2 screen) const {
    return KavoFramWork::StaticTool::ScreenToLocalPos(*Rect, screen, KavoFramWork::GameUtil::GetUICamera());
}

// Measures from the press point, so the distance moved before the drag was recognised counts too.
void TipViewMgr::OnBiginDrag(Vector2, Vector2 press) {
    pressStartV2 = LocalPoint(press);
    tipViewStartV2 = tv->Rect()->GetAnchoredPosition();
}

void TipViewMgr::OnDrag(Vector2 current) {
    // Worked out from the start each time, so limits applied by ChangeAnchorPos do not add up. A
    // start at (490, 100) with a press at (10, 10) and the finger now at (30, 5) asks for (510,
    // 95).
    const Vector2 moved = tipViewStartV2 + (LocalPoint(current) - pressStartV2);
    tv->ChangeAnchorPos(moved.x, moved.y);
}

}  // namespace KestinGame::Pelko::UI
