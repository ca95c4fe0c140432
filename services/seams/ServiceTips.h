#pragma once

#include <memory>
#include <string>

#include "services/seams/IServiceTips.h"

namespace KestinGame {

// The tip view as the services reach it: the presenter the screens set, held weakly; without
// one the text is logged. Main thread only.
class ServiceTips {
public:
    static void SetPresenter(std::weak_ptr<IServiceTips> presenter);
    // Shows the localised text of the key for the seconds.
    static void ShowTip(const std::string& key, float seconds) { ShowTip(key, {}, seconds); }
    // The same with a second line shown as it stands (a file's path, an address).
    static void ShowTip(const std::string& key, const std::string& detail, float seconds);
    // Shows the texts (already localised) in the game's message box.
    static void ShowMessage(const std::string& title, const std::string& text);

private:
    static inline std::weak_ptr<IServiceTips> s_Presenter;
};

}  // namespace KestinGame
