#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/RewardClaimArgs.h"

namespace PelkoParade::UI {

// A popup that announces a gain, fades in part by part and on claim hands the gain to the fly-in
// window. Its record comes as the show's data object; without one a claim only closes it.
class RewardClaimWindow : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    void OnClaimClick();
    const RewardClaimArgs* Args() const { return args.get(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    // Layer Top, no background mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;

    // The window's own record in the show's data, or null when the data is another record.
    virtual std::shared_ptr<RewardClaimArgs> ArgsOf(const std::any& data) const = 0;
    // Whether a show without data keeps the record of the show before.
    virtual bool KeepsArgsWithoutData() const = 0;
    // Whether the window closes before the fly-in is queued.
    virtual bool HidesBeforeQueue() const = 0;
    virtual void ShowArgs() {}

    std::shared_ptr<RewardClaimArgs> args;

private:
    Engine::Ref<Engine::CanvasGroup> totalCanvasGroup;
    Engine::Ref<Engine::Graphic> graphic_title;
    Engine::Ref<Engine::CanvasGroup> cg_main;
    Engine::Ref<Engine::CanvasGroup> cg_button;
};

// The window's record taken from a show's data object when it is of the window's own kind.
template <class Args>
std::shared_ptr<RewardClaimArgs> ClaimArgsOf(const std::any& data) {
    const auto* record = std::any_cast<std::shared_ptr<Args>>(&data);
    return record != nullptr ? *record : nullptr;
}

}  // namespace PelkoParade::UI
