#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

// The bottom confirmation popup over its record Data (title, labels, result actions): a panel
// ("Content") that rises from the bottom over a dark mask, OK and Cancel buttons; the mask, a
// close control and the back key answer close. One decision per show: input is ignored while
// the window is locked by its show and hide steps. The record's action hears the decision at
// once, its after-hide action once the panel has slid out. A record without a Cancel label shows
// the OK button alone, in the middle (a message box).
template <class Data>
class CommonPopViewBase : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    using ActionType = typename Data::ActionType;
    static constexpr const char* kDataKey = "data";
    static constexpr const char* kActionTypeKey = "actionType";

    using KavoFramWork::BaseWindow::Hide;

    // Hides with the decision, animated.
    void HideView(ActionType actionType) { Hide(true, actionType); }
    // Hides with the decision in the hide context; nothing without a window manager.
    void Hide(bool animate, ActionType actionType) {
        if (auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate()) {
            auto hideData = std::make_shared<KavoFramWork::UIWindowContextData>();
            hideData->Set(kActionTypeKey, actionType);
            manager->HideWindow(this, animate, hideData);
        }
    }
    void OnOKBtnClick() { OnChoice(ActionType::ok); }
    void OnNOBtnClick() { OnChoice(ActionType::no); }
    void OnCloseBtnClick() { OnChoice(ActionType::close); }
    const std::shared_ptr<Data>& ViewData() const { return viewData; }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override {
        KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
    }
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override {
        KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
    }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override {
        property.windowType = KavoFramWork::UIWindowType::Popup2;
        property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
    }
    void OnInit() override {
        content = BindField<Engine::RectTransform>("Content");
        title = BindField<Engine::Text>("Content/Title");
        okBtnTxt = BindField<Engine::Text>("Content/OkButton/Label");
        noBtnTxt = BindField<Engine::Text>("Content/NoButton/Label");
        okBtn = BindField<Engine::RectTransform>("Content/OkButton");
        noBtn = BindField<Engine::RectTransform>("Content/NoButton");
        if (okBtn) {
            okBtnX = okBtn->GetAnchoredPosition().x;
        }
        UIChild::OnClick(BindField<Engine::Button>("Content/OkButton"), this,
                         &CommonPopViewBase::OnOKBtnClick);
        UIChild::OnClick(BindField<Engine::Button>("Content/NoButton"), this,
                         &CommonPopViewBase::OnNOBtnClick);
    }
    // The record comes from the context (see ReadData); the labels show its keys.
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override {
        viewData = showData ? ReadData(*showData) : nullptr;
        if (viewData) {
            SetKey(title.Get(), viewData->title);
            SetKey(okBtnTxt.Get(), viewData->okBtnStr);
            SetKey(noBtnTxt.Get(), viewData->noBtnStr);
            ShowButtons(!viewData->noBtnStr.empty());
            FillBody(*viewData);
        }
    }
    // The after-hide action hears the decision of the hide context (no without one).
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override {
        ActionType result = ActionType::no;
        if (hideData) {
            const std::any stored = hideData->Get(kActionTypeKey);
            if (const auto* decision = std::any_cast<ActionType>(&stored)) {
                result = *decision;
            }
        }
        std::shared_ptr<Data> shown = std::move(viewData);
        viewData = nullptr;
        if (shown && shown->onAfterHideAction) {
            shown->onAfterHideAction(result);
        }
    }
    void OnClickBgMask() override { OnChoice(ActionType::close); }
    void OnAndroidBackDown() override { OnChoice(ActionType::close); }

    // The record of a show context.
    virtual std::shared_ptr<Data> ReadData(const KavoFramWork::UIWindowContextData& showData) const {
        std::any stored = showData.Get(kDataKey);
        const auto* record = std::any_cast<std::shared_ptr<Data>>(&stored);
        return record != nullptr ? *record : nullptr;
    }
    // Further texts of the record.
    virtual void FillBody(const Data&) {}
    static void SetKey(Engine::Text* label, const std::string& key) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(label, key);
    }

private:
    void ShowButtons(bool both) {
        if (noBtn) {
            noBtn->GetSceneObject()->SetActive(both);
        }
        if (okBtn) {
            Engine::Vector2 place = okBtn->GetAnchoredPosition();
            okBtn->SetAnchoredPosition({both ? okBtnX : 0.0f, place.y});
        }
    }
    void OnChoice(ActionType actionType) {
        if (IsLock()) {
            return;
        }
        if (viewData && viewData->action) {
            viewData->action(actionType);
        }
        Hide(true, actionType);
    }

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> okBtnTxt;
    Engine::Ref<Engine::Text> noBtnTxt;
    Engine::Ref<Engine::RectTransform> okBtn;
    Engine::Ref<Engine::RectTransform> noBtn;
    float okBtnX = 0.0f;
    std::shared_ptr<Data> viewData;
};

}  // namespace PelkoParade::UI
