#pragma once

namespace KavoFramWork {

// Where the window manager finds its templates.
class UIResourceDefine {
public:
    // Template paths come from the window classes' UIResPath attributes.
    static constexpr bool usePathAttribute = true;
    // The template of the UI root, loaded when the scene has none.
    static constexpr const char* uiRootTemplatePath = "UI/Prefabs/UI Root";
};

}  // namespace KavoFramWork
