#pragma once

#include <string>

namespace KestinGame {

// The common tip (toast) view of the dialog screens, as the services show results with it.
class IServiceTips {
public:
    virtual ~IServiceTips() = default;

    // Shows the text in the common tip view for the seconds.
    virtual void ShowTip(const std::string& text, float seconds) = 0;
};

}  // namespace KestinGame
