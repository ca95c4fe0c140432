#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/flow/RewardClaimWindow.h"

namespace PelkoParade::UI {

// The gems of a finished picture: the count and a line, then a claim that flies them in.
class GameFinishedRewardWindow final : public RewardClaimWindow {
public:
    static constexpr const char* kDescKey = "Gems + {0}";

protected:
    std::shared_ptr<RewardClaimArgs> ArgsOf(const std::any& data) const override;
    bool KeepsArgsWithoutData() const override { return false; }
    bool HidesBeforeQueue() const override { return false; }
    void OnInit() override;
    void ShowArgs() override;

private:
    Engine::Ref<Engine::Text> txt_count;
    Engine::Ref<Engine::Text> txt_desc;
};

}  // namespace PelkoParade::UI
