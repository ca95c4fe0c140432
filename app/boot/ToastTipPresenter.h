#pragma once

#include <string>

#include "services/seams/IServiceTips.h"

namespace KestinGame {

// The services' results shown with the common toast, their notices with the message popup.
class ToastTipPresenter final : public IServiceTips {
public:
    void ShowTip(const std::string& text, const std::string& detail, float seconds) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
};

}  // namespace KestinGame
