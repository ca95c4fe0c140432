#pragma once

#include <string>

namespace KestinGame {

// The common tip (toast) view of the dialog screens, as the services show results with it.
class IServiceTips {
public:
    virtual ~IServiceTips() = default;

    // Shows the text, and under it the detail when there is one, in the common tip view for the
    // seconds.
    virtual void ShowTip(const std::string& text, const std::string& detail, float seconds) = 0;
};

}  // namespace KestinGame
