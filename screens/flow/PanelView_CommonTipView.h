#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"

namespace PelkoParade::UI {

// The toast of every screen: a short message that fades and scales in, stays for a few seconds
// and goes again. A new toast while one shows takes its texts and restarts at once; after 2 s a
// touch anywhere ends it. It never becomes the top window and catches no touch. It shows at its
// own place unless a button the player can press lies there; then it shows above, clear of them.
class PanelView_CommonTipView final : public KavoFramWork::BaseWindow {
public:
    static constexpr float kDefaultShowTime = 2.0f;
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kScaleInSeconds = 0.45f;
    static constexpr float kFadeOutSeconds = 0.15f;
    static constexpr float kCanHideMark = 2.0f;
    static constexpr float kNarrowWidth = 300.0f;
    static constexpr float kWideWidth = 700.0f;

    // Shows the toast with the main key, the optional second key and seconds of full visibility.
    static void ShowView(const std::string& tipStr, const std::string& tipStr1 = {},
                         float showTime = kDefaultShowTime);
    // Shows a 2 s toast only for a non-empty key while no toast is shown.
    static void CheckToShowView(const std::string& tipStr, const std::string& tipStr1 = {});
    // Without a network, or while the content server gives no answer: the "Tips" toast (when no
    // toast is shown) and true; else false.
    static bool CheckToShowNoNetWorkTip();
    // Ends a shown toast at once.
    static void HideView();

    bool CanHideNow() const { return m_CanHideNow; }
    // The label width for a text of that preferred width.
    static float LabelWidthFor(float preferredWidth) {
        return preferredWidth < kNarrowWidth ? kNarrowWidth : kWideWidth;
    }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override;
    // A touch after the 2 s mark ends the toast.
    void OnUpdate() override;

private:
    void ShowTip(const std::string& tipStr, const std::string& tipStr1, float showTime);
    void PlayShowAnimation(float showTime);
    // Sets the label's key and its width by its text; answers the label's height.
    float SetLabel(Engine::Text* label, const std::string& key);
    void KillTimeline();
    void CompleteNow();
    // The lowest place from its own upwards where the toast covers no pressable button; its own
    // when there is none.
    float ClearPlaceY() const;

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> tipBig;
    Engine::Ref<Engine::Text> tipSmall;
    Engine::TweenRef<Engine::Sequence> showViewTween;
    bool m_CanHideNow = false;
    Engine::Vector2 m_OwnPlace;
};

}  // namespace PelkoParade::UI
