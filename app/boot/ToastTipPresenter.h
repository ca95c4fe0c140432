#pragma once

#include <string>

#include "services/seams/IServiceTips.h"

namespace KestinGame {

// The services' results shown with the common toast.
class ToastTipPresenter final : public IServiceTips {
public:
    void ShowTip(const std::string& text, const std::string& detail, float seconds) override;
};

}  // namespace KestinGame
