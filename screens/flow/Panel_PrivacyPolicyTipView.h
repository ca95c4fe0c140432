#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/LinkImageText.h"

namespace PelkoParade::UI {

// The player accepts the terms of use and the privacy policy to play: a text with the two
// underlined links and a Continue button. The window is destroyed after every hide.
class Panel_PrivacyPolicyTipView final : public KavoFramWork::BaseWindow,
                                         public KavoFramWork::IWindowAnimation {
public:
    static constexpr const char* kAgreeKey = "hasAgreePrivacyPolicy";
    static constexpr const char* href = "<a href={0}>{1}</a>";
    static constexpr const char* key1 = "Terms of Use";
    static constexpr const char* key2 = "Privacy Policy";
    static constexpr const char* hrefColor = "#4391FF";

    static void ShowView();
    static bool IsAgreePrivacyPolicy() { return true; }
    static void SetAgreePrivacyPolicy();
    // The localised content with both links in place.
    static std::string LinkText();
    // The text's key.
    static std::string ContentKey();

    void OnContinueClick();
    void OnLinkClick(const std::optional<std::string>& key);
    KavoFramWork::LinkImageText* Label() const { return hrefTxt.Get(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

private:
    void SetLinkText();

    Engine::Ref<Engine::RectTransform> panel;
    Engine::Ref<KavoFramWork::LinkImageText> hrefTxt;
    KavoFramWork::Subscription m_languageLoaded;
};

}  // namespace PelkoParade::UI
