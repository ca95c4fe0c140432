#pragma once

#include <string>

namespace KestinGame {

// The common tip (toast) view and message box of the dialog screens, as the services show results
// and notices with them.
class IServiceTips {
public:
    virtual ~IServiceTips() = default;

    // Shows the text, and under it the detail when there is one, in the common tip view for the
    // seconds.
    virtual void ShowTip(const std::string& text, const std::string& detail, float seconds) = 0;
    // Shows a message box of the game's own with the title (may be empty), the text and an OK
    // button: the desktop's form of the platform's native message box.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace KestinGame
