#pragma once

namespace KavoFramWork {

// The framework's UI components that templates can hold, with their settings (every key optional):
//   UICamera: "usePostprocessRT" (bool);
//   GuideMask: the graphic settings, "rayStop" and "sendClickMessage" (bool);
//   CircleImage: "radius", "smooth" (numbers, clamped), "inversion" (bool);
//   UIAdaptor, UICanvasRenderOrder, UIEffectRenderOrder, UIModelRenderOrder, UITrailRenderOrder:
//     no settings.
class UIFrameworkTemplateTypes {
public:
    static void Register();

private:
    // A component type without settings.
    template <class T>
    static void RegisterPlain(const char* name);
};

}  // namespace KavoFramWork
