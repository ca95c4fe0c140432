/*
 * Builds a consent popup around one localised sentence with two links and stores the agreement
 * when Continue is tapped. A link carries its English key without spaces as its target, and
 * OnLinkClick compares against the same form, so both sides depend on WithoutSpaces. The sentence
 * is set in OnInit and again when a language config has loaded. Continue saves the flag, tells the
 * subscribers and hides the window, and the hide ends in its destruction.
 */
#include "screens/flow/Panel_PrivacyPolicyTipView.h"

#include <algorithm>

#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<Panel_PrivacyPolicyTipView>(
    "UI/Prefabs/Panel_PrivacyPolicyTipView/Panel_PrivacyPolicyTipView");

constexpr float kUnderlineOffset = 30.0f;

// Works on its own copy: "Terms of Use" becomes "TermsofUse".
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Only the visible text is translated. The target comes from the key itself, so OnLinkClick
// recognises the link in every language.
std::string Link(const char* key) {
    return KavoFramWork::BaseExtensions::Format(
        Panel_PrivacyPolicyTipView::href,
        {WithoutSpaces(key), KavoFramWork::LocalizationAgent::GetText(key)});
}

}  // namespace

std::string Panel_PrivacyPolicyTipView::ContentKey() {
    // The whole string is a lookup key, so any edit, spelling included, changes what GetText is
    // asked for. The doubled backslashes put a literal backslash and n into the key, not line
    // breaks.
    return std::string("To use Pelko Parade you must agree to out {0} and affirm you have reviewed our {1}") +
           " " + "\\n\\n" + "Please press" + " " + "\"Continue\"" + " " +
           "if you choose to start playing our game.";
}

std::string Panel_PrivacyPolicyTipView::LinkText() {
    // The links go in after the translation, so {0} stands for the terms and {1} for the privacy
    // policy wherever a translation places them.
    return KavoFramWork::BaseExtensions::Format(KavoFramWork::LocalizationAgent::GetText(ContentKey()),
                                                {Link(key1), Link(key2)});
}

void Panel_PrivacyPolicyTipView::ShowView() {
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_PrivacyPolicyTipView>(true);
}

void Panel_PrivacyPolicyTipView::SetAgreePrivacyPolicy() {
    KavoFramWork::GamePrefs::SetBool(kAgreeKey, true);
}

void Panel_PrivacyPolicyTipView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_PrivacyPolicyTipView::OnInit() {
    panel = BindField<Engine::RectTransform>("Panel");
    hrefTxt = BindField<KavoFramWork::LinkImageText>("Panel/Text");
    if (hrefTxt) {
        // The listener goes through a Ref and checks it on each click, so a click heard after the
        // window is gone does nothing.
        Engine::Ref<Panel_PrivacyPolicyTipView> self(this);
        hrefTxt->onHrefClick().AddListener([self](const std::optional<std::string>& key) {
            if (Panel_PrivacyPolicyTipView* view = self.Get()) {
                view->OnLinkClick(key);
            }
        });
        hrefTxt->SetHerfColor(hrefColor);
        hrefTxt->SethasUnderLine(true, hrefTxt->GetColor(), kUnderlineOffset);
    }
    // Set right away too, because the language config may have loaded before this window existed.
    SetLinkText();
    UIChild::OnClick(BindField<Engine::Button>("Panel/Continue"), this,
                     &Panel_PrivacyPolicyTipView::OnContinueClick);
    m_languageLoaded = KestinGame::GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Subscribe(
        this, [this](const auto&) { SetLinkText(); });
}

void Panel_PrivacyPolicyTipView::SetLinkText() {
    if (hrefTxt) {
        hrefTxt->SetSpecilText(LinkText());
    }
}

void Panel_PrivacyPolicyTipView::OnLinkClick(const std::optional<std::string>& key) {
    // An empty optional equals neither string, so a click without a key, or with an unknown one,
    // opens nothing.
    if (key == WithoutSpaces(key1)) {
        KavoFramWork::GameHelper::OpenUrl_TermsService();
    } else if (key == WithoutSpaces(key2)) {
        KavoFramWork::GameHelper::OpenUrl_PrivacyPolicy();
    }
}

void Panel_PrivacyPolicyTipView::OnContinueClick() {
    if (IsLock()) {
        return;
    }
    // The flag is stored before the subscribers run, so a handler that reads kAgreeKey already
    // finds it set.
    SetAgreePrivacyPolicy();
    if (KestinGame::UIBridge::PlayAgreePrivacyPolicy.HasSubscribers()) {
        KestinGame::UIBridge::PlayAgreePrivacyPolicy.Invoke();
    }
    Hide(true);
}

void Panel_PrivacyPolicyTipView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    KavoFramWork::UIManager::Instance()->DestroyWindow<Panel_PrivacyPolicyTipView>();
}

void Panel_PrivacyPolicyTipView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                                std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(panel.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_PrivacyPolicyTipView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                               std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(panel.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
