#pragma once

#include <functional>
#include <string>

namespace PelkoParade::UI {

// What the bottom confirmation popup asks and whom it tells: the question's key, the two button
// labels' keys, the action called at once when the user decides and the one called after the
// popup has gone, both with the decision.
class CommonDownPopViewData {
public:
    enum class ActionType : int { ok = 0, no = 1, close = 2 };

    std::string title;
    std::string okBtnStr = "OK";
    std::string noBtnStr = "Cancel";
    std::function<void(ActionType)> action;
    std::function<void(ActionType)> onAfterHideAction;
};

}  // namespace PelkoParade::UI
