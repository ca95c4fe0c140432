#pragma once

#include "engine/core/SceneObject.h"
#include "framework/core/events/GameMainWindowNavigateType.h"

namespace PelkoParade::UI {

// A page that the main window hosts for one type of its bottom navigation.
class IGameMainPanel {
public:
    virtual ~IGameMainPanel() = default;
    // Once, when the main window is built, then OnPanelInitEnd.
    virtual void PanelInit() = 0;
    virtual void OnPanelInitEnd() = 0;
    virtual void OnBeforeShow() = 0;
    virtual void OnAfterShow() = 0;
    virtual void OnBeforeHide() = 0;
    virtual void OnAfterHide() = 0;
    // The tab of the page that is already selected was tapped: back to the top.
    virtual void SetToTop() = 0;
    virtual GameMainWindowNavigateType GetGameMainPanelType() const = 0;
    virtual Engine::SceneObject* GetPanelObject() = 0;
};

}  // namespace PelkoParade::UI
