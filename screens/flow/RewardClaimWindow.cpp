/*
 * Takes a reward popup from its show data to the claim. OnBeforeShow gets the record through the
 * subclass's ArgsOf and makes the parts transparent, EnterAnimation fades them in, and a claim
 * queues the gain for the fly-in and hides the popup.
 */
#include "screens/flow/RewardClaimWindow.h"

#include "screens/flow/CommonAnimationRewardWindow.h"
#include "screens/flow/RewardEnterAnimation.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void RewardClaimWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void RewardClaimWindow::OnInit() {
    totalCanvasGroup = GetSceneObject()->GetOrAddComponent<Engine::CanvasGroup>();
    graphic_title = BindField<Engine::Graphic>("Content/Title");
    cg_main = BindField<Engine::CanvasGroup>("Content/Main");
    cg_button = BindField<Engine::CanvasGroup>("Content/Buttons");
    UIChild::OnClick(BindField<Engine::Button>("Content/Buttons/Claim"), this,
                     &RewardClaimWindow::OnClaimClick);
}

void RewardClaimWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    // Data of another kind still counts as data: ArgsOf then returns null, which replaces even a
    // record that KeepsArgsWithoutData would have kept.
    const bool hasData = showData && showData->data().has_value();
    if (hasData) {
        args = ArgsOf(showData->data());
    } else if (!KeepsArgsWithoutData()) {
        args = nullptr;
    }
    if (args) {
        ShowArgs();
    }
    // The root group is passed as null and keeps its alpha here; Play later resets all four parts
    // itself.
    RewardEnterAnimation::Prepare(nullptr, graphic_title.Get(), cg_main.Get(), cg_button.Get());
}

void RewardClaimWindow::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                       std::function<void()> onComplete) {
    RewardEnterAnimation::Play(totalCanvasGroup.Get(), graphic_title.Get(), cg_main.Get(), cg_button.Get(),
                               std::move(onComplete));
}

void RewardClaimWindow::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                      std::function<void()> onComplete) {
    // There is no exit fade, so completion is reported within the same call.
    if (onComplete) {
        onComplete();
    }
}

void RewardClaimWindow::OnClaimClick() {
    if (IsLock()) {
        return;
    }
    // The lambda shares ownership of the record, so the gain can still be queued after Hide even
    // if hiding changes args.
    std::shared_ptr<RewardClaimArgs> claimed = args;
    auto queue = [claimed] {
        if (claimed) {
            CommonAnimationRewardWindow::Queue({claimed->reason, claimed->propInfos});
        }
    };
    if (HidesBeforeQueue()) {
        Hide(true);
        queue();
    } else {
        queue();
        Hide(true);
    }
}

}  // namespace PelkoParade::UI
