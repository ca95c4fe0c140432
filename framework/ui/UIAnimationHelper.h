#pragma once

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

// The run-up and run-down of a bottom sheet with a close icon. A missing mask, run root or
// completion is logged as an error; the completion (when given) is still called, at once.
class UIAnimationHelper {
public:
    using Callback = std::function<void()>;

    // The sheet rises from beginHeight below its height to 0, the group fades in and the close
    // icon turns from 180 to 0 degrees.
    static void DoAni_WindowRunUp(Engine::RectTransform* closeIcon, Engine::CanvasGroup* group,
                                  Engine::Graphic* mask, Engine::RectTransform* runRoot, float beginHeight,
                                  Callback onComplete);
    // The reverse; the mask's alpha is put back after the completion.
    static void DoAni_WindowRunDown(Engine::RectTransform* closeIcon, Engine::CanvasGroup* group,
                                    Engine::Graphic* mask, Engine::RectTransform* runRoot, float beginHeight,
                                    Callback onComplete);
    // A short rise from one height below to 0 with the mask fading to 0.8.
    static void DoAni_WindowRunUp(Engine::Graphic* mask, Engine::RectTransform* runRoot, Callback onComplete);
    // The start of that rise: mask alpha 0 and the sheet one height below.
    static void Ani_WindowRunUp_OnlyReset(Engine::Graphic* mask, Engine::RectTransform* runRoot);

private:
    static bool CheckArguments(const char* operation, const Engine::Graphic* mask,
                               const Engine::RectTransform* runRoot, const Callback& onComplete);
};

}  // namespace KavoFramWork
