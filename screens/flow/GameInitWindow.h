#pragma once

#include <memory>
#include <string>

#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/ui/BaseWindow.h"

namespace PelkoParade::UI {

// The start-up cover: it covers the screen while the splash animation plays and the saved data
// loads; at the end of the splash it asks for the scene "GameMain", and it hides once the data
// has loaded and "GameMain" has been entered, in whichever order they come, one frame later, when
// what they opened is drawn. It lives on across the scene change on the window manager's top layer.
class GameInitWindow final : public KavoFramWork::BaseWindow {
public:
    static constexpr const char* kMainSceneName = "GameMain";

    bool AnimationFinished() const { return animationFinished; }

protected:
    // Layer Top, no mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    // Hears the scene entry, the end of the splash and the end of the data load.
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;

private:
    void _OnSplashFinished();
    void _OnSceneEnter(const std::string& sceneName);
    void _OnDataInitFinished(const std::shared_ptr<KestinGame::DataInitFinishArgs>& args);
    // Hides in the next frame once the data has loaded and the splash has ended.
    void _CheckClose();

    bool animationFinished = false;
    bool m_Closing = false;
};

}  // namespace PelkoParade::UI
