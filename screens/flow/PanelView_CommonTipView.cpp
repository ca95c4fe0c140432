/*
 * Fills the toast's two labels, sizes the panel around them, looks for a place clear of pressable
 * buttons and runs one fade-and-scale timeline that hides the window at its end. ShowView gets the
 * window from the manager and calls ShowTip, which takes these steps in that order because the
 * place depends on the size. m_CanHideNow is the gate for an early end: a mark in the timeline
 * opens it, and a touch or the back key may then complete the timeline. CompleteNow does not hide
 * the window itself but leaves that to the timeline's OnComplete callback, while HideView kills
 * the timeline and hides directly.
 */
#include "screens/flow/PanelView_CommonTipView.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/net/ContentServerState.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITweens.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

using KavoFramWork::UIManager;

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_CommonTipView>("UI/Prefabs/CommonView/Panel_CommonTipView");

// Room around the labels inside the toast's panel.
constexpr float kPanelPaddingX = 72.0f;
constexpr float kPanelPaddingY = 56.0f;
constexpr float kLineGap = 12.0f;
// How far apart the places are that the toast tries above its own, and the room it keeps to a
// button it moves clear of.
constexpr float kPlaceStep = 20.0f;
constexpr float kButtonRoom = 16.0f;

// The rectangle of the rect transform in the local space of another one.
Engine::Rect RectIn(const Engine::RectTransform& rect, const Engine::RectTransform& space) {
    // The two rects may sit under different parents and scales, so the corners go through world
    // space. The result is the upright box around the four corners, which for a rotated button is
    // larger than the button itself.
    const Engine::Matrix4x4 toSpace = space.GetWorldToLocalMatrix();
    Engine::Rect bounds;
    // The first corner starts the box; growing it from a default rectangle would keep that
    // rectangle's own bounds in the result.
    bool first = true;
    for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
        const Engine::Vector3 p = toSpace.MultiplyPoint3x4(corner);
        bounds = first ? Engine::Rect::MinMax(p.x, p.y, p.x, p.y)
                       : Engine::Rect::MinMax(std::min(bounds.XMin(), p.x), std::min(bounds.YMin(), p.y),
                                              std::max(bounds.XMax(), p.x), std::max(bounds.YMax(), p.y));
        first = false;
    }
    return bounds;
}

// A button the player sees and can press: the nearest UI under its centre is its own.
bool IsReachable(const Engine::RectTransform& button) {
    const Engine::Canvas* canvas = button.GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->GetEventCamera() : nullptr;
    const std::array<Engine::Vector3, 4> corners = button.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // With no event camera the world position is used as the screen point directly.
    const Engine::Vector2 point = camera != nullptr ? camera->WorldToScreenPoint(centre).XY() : centre.XY();
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::Get().RaycastAll(point, hits);
    // Only the first hit counts, so a button whose centre lies under another window is left out,
    // while one covered just at its edge still passes. A hit on a child, such as the button's
    // label, counts as the button.
    const Engine::SceneObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    return top != nullptr && (top == button.GetSceneObject() || top->IsChildOf(button.GetSceneObject()));
}

}  // namespace

// The texts go straight to ShowTip rather than through a show context, so a toast already on
// screen takes them too. Without a manager or a window the call does nothing.
void PanelView_CommonTipView::ShowView(const std::string& tipStr, const std::string& tipStr1,
                                       float showTime) {
    UIManager* manager = UIManager::Instance();
    auto* window = manager != nullptr ? manager->GetWindow<PanelView_CommonTipView>(true, true) : nullptr;
    if (window != nullptr) {
        window->ShowTip(tipStr, tipStr1, showTime);
    }
}

void PanelView_CommonTipView::CheckToShowView(const std::string& tipStr, const std::string& tipStr1) {
    UIManager* manager = UIManager::Instance();
    if (tipStr.empty() || manager == nullptr || manager->IsWindowShown<PanelView_CommonTipView>()) {
        return;
    }
    ShowView(tipStr, tipStr1, kDefaultShowTime);
}

bool PanelView_CommonTipView::CheckToShowNoNetWorkTip() {
    // A content server that gives no answer leaves the player as offline as no network does.
    if (KavoFramWork::GameUtil::IsNetworkAvailable() && QD::ContentServerState::IsReachable()) {
        return false;
    }
    CheckToShowView("Tips", "Something wrong, please try again later.");
    return true;
}

void PanelView_CommonTipView::HideView() {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    auto* window = manager != nullptr ? manager->GetWindow<PanelView_CommonTipView>(false, false) : nullptr;
    if (window != nullptr && window->IsShown()) {
        // The timeline goes first: left running, its OnComplete would call Hide again later,
        // perhaps on a toast shown since.
        window->KillTimeline();
        window->Hide();
    }
}

void PanelView_CommonTipView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
    property.allowBecomeTopWindow = false;
}

void PanelView_CommonTipView::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    if (content) {
        // Kept once, before any toast moves the panel. ShowTip overwrites the anchored position,
        // and ClearPlaceY has to start each search from the original place, not from the last
        // shifted one.
        m_OwnPlace = content->GetAnchoredPosition();
    }
    canvasGroup = BindField<Engine::CanvasGroup>("");
    tipBig = BindField<Engine::Text>("Content/Big");
    tipSmall = BindField<Engine::Text>("Content/Small");
}

float PanelView_CommonTipView::SetLabel(Engine::Text* label, const std::string& key) {
    KavoFramWork::LocalizationAgent::SetLocalizationText(label, key);
    Engine::RectTransform& rect = label->GetRectTransform();
    // The width is set before the height is read, since the height of a wrapping text depends on
    // its width. A preferred width of 299 gives a label of 300; one of 300 already gives 700.
    rect.SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, LabelWidthFor(label->GetPreferredWidth()));
    const float height = label->GetPreferredHeight();
    rect.SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, height);
    return height;
}

void PanelView_CommonTipView::ShowTip(const std::string& tipStr, const std::string& tipStr1, float showTime) {
    float height = SetLabel(tipBig.Get(), tipStr);
    float width = tipBig->GetRectTransform().GetSizeDelta().x;
    const bool second = !tipStr1.empty();
    tipSmall->GetSceneObject()->SetActive(second);
    if (second) {
        const float smallHeight = SetLabel(tipSmall.Get(), tipStr1);
        // Both labels together are centred on the panel's middle. With heights 60 and 40 and the
        // gap of 12, the big label sits at 26 and the small one at -36; with centred pivots they
        // span -4 to 56 and -56 to -16, which leaves 12 between them. The height must still be the
        // big label's alone here, so the sum is made afterwards.
        tipBig->GetRectTransform().SetAnchoredPosition({0.0f, (smallHeight + kLineGap) * 0.5f});
        tipSmall->GetRectTransform().SetAnchoredPosition({0.0f, -(height + kLineGap) * 0.5f});
        width = std::max(width, tipSmall->GetRectTransform().GetSizeDelta().x);
        height += kLineGap + smallHeight;
    } else {
        // The big label may still be shifted from an earlier toast with two texts.
        tipBig->GetRectTransform().SetAnchoredPosition({0.0f, 0.0f});
    }
    // The padding counts on both sides: labels 700 wide and 112 high give a panel of 844 by 224.
    content->SetSizeDelta({width + kPanelPaddingX * 2.0f, height + kPanelPaddingY * 2.0f});
    // Comes after the new size is set, because ClearPlaceY reads the panel's size. Only y is
    // searched; x stays at the panel's own place.
    content->SetAnchoredPosition({m_OwnPlace.x, ClearPlaceY()});
    PlayShowAnimation(showTime);
}

float PanelView_CommonTipView::ClearPlaceY() const {
    // Buttons are brought into this transform's local space and compared with places built from
    // the panel's anchored position. The two agree only while the panel's anchor lies at this
    // transform's pivot and the panel's own pivot is its centre.
    const auto& screen = static_cast<const Engine::RectTransform&>(*GetTransform());
    std::vector<Engine::Rect> buttons;
    for (const Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>()) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(button->GetTransform());
        if (rect != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() &&
            IsReachable(*rect)) {
            Engine::Rect r = RectIn(*rect, screen);
            // Grown on each side, so that a place without overlap keeps the room to the button as
            // well.
            buttons.push_back(Engine::Rect::MinMax(r.XMin() - kButtonRoom, r.YMin() - kButtonRoom,
                                                   r.XMax() + kButtonRoom, r.YMax() + kButtonRoom));
        }
    }
    const Engine::Vector2 size = content->GetSizeDelta();
    // The highest centre at which the panel still fits under the upper edge. With that edge at 960
    // and a panel 224 high it is 848; from an own place of 0 the loop then tries 0, 20, 40 and so
    // on up to 840. An own place above this limit is returned untested.
    const float top = screen.GetRect().YMax() - size.y / 2;
    for (float y = m_OwnPlace.y; y <= top; y += kPlaceStep) {
        const Engine::Rect place{m_OwnPlace.x - size.x / 2, y - size.y / 2, size.x, size.y};
        if (std::none_of(buttons.begin(), buttons.end(),
                         [&place](const Engine::Rect& button) { return button.Overlaps(place); })) {
            return y;
        }
    }
    return m_OwnPlace.y;
}

void PanelView_CommonTipView::PlayShowAnimation(float showTime) {
    // On a restart the old timeline must not reach its OnComplete, which would hide the new toast.
    KillTimeline();
    m_CanHideNow = false;
    canvasGroup->SetAlpha(0.0f);
    content->SetLocalScale(Engine::Vector3::Zero());
    // The show time counts from the end of the fade-in: 3 s starts the fade-out at 3.25 and ends
    // it at 3.4, while 0 or a negative time falls back to the default and starts it at 2.25.
    const float fadeOutAt = showTime <= 0.0f ? kDefaultShowTime + kFadeInSeconds : showTime + kFadeInSeconds;
    Engine::Sequence& timeline = Engine::Tweens::NewSequence();
    timeline.SetTarget(GetSceneObject());
    timeline.Insert(0.0f, Engine::UITweens::Fade(canvasGroup.Get(), 1.0f, kFadeInSeconds));
    timeline.Insert(0.0f, Engine::Tweens::Scale(content.Get(), 1.0f, kScaleInSeconds));
    timeline.Insert(fadeOutAt, Engine::UITweens::Fade(canvasGroup.Get(), 0.0f, kFadeOutSeconds));
    timeline.Insert(fadeOutAt, Engine::Tweens::Scale(content.Get(), 0.0f, kFadeOutSeconds));
    // Tested inside the callbacks, since the window may be gone by the time they run.
    Engine::Ref<PanelView_CommonTipView> self(this);
    timeline.InsertCallback(kCanHideMark, [self] {
        if (self) {
            self->m_CanHideNow = true;
        }
    });
    timeline.OnComplete([self] {
        if (self) {
            // Cleared before Hide, so that nothing run by the hiding still finds the ended
            // timeline.
            self->showViewTween = nullptr;
            self->Hide();
        }
    });
    showViewTween = timeline;
}

void PanelView_CommonTipView::KillTimeline() {
    showViewTween.Kill(false);
    showViewTween = nullptr;
}

void PanelView_CommonTipView::CompleteNow() {
    // Closed first, so that a finger held down over the next frames does not ask for completion
    // again.
    m_CanHideNow = false;
    // Unlike KillTimeline, this passes true: the timeline has to complete, because its OnComplete
    // is what hides the window.
    showViewTween.Kill(true);
}

void PanelView_CommonTipView::OnUpdate() {
    // The test is for a touch being present, not for a new one, so a finger already down when the
    // mark is reached ends the toast too.
    if (IsShown() && m_CanHideNow && Engine::Input::GetTouchCount() > 0) {
        CompleteNow();
    }
}

void PanelView_CommonTipView::OnAndroidBackDown() {
    if (!IsLock() && m_CanHideNow) {
        CompleteNow();
    }
}

void PanelView_CommonTipView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    // HideView leaves the flag alone, so it is reset here for that way out as well.
    m_CanHideNow = false;
}

}  // namespace PelkoParade::UI
