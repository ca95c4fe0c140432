#pragma once

#include <functional>
#include <string>

namespace PelkoParade::UI {

// The confirmation popup's record with a body text under the title.
class CommonTitleTxtPopViewData {
public:
    enum class ActionType : int { ok = 0, no = 1, close = 2 };

    std::string title;
    std::string txt;
    std::string okBtnStr = "OK";
    std::string noBtnStr = "Cancel";
    std::function<void(ActionType)> action;
    std::function<void(ActionType)> onAfterHideAction;
};

}  // namespace PelkoParade::UI
