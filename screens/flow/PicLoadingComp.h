#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/flow/IPicLoading.h"

namespace PelkoParade::UI {

// The fading loading overlay of thumbnails and icons, on the overlay's own object with a canvas
// group. An overlay hidden soon after it was shown goes at once instead of fading.
class PicLoadingComp final : public Engine::Behaviour, public IPicLoading {
public:
    static constexpr float kShowFadeSeconds = 0.3f;
    static constexpr float kHideFadeSeconds = 0.5f;
    // The shortest showing time after which a hide fades.
    static constexpr float kMinShowSecondsToFade = 0.1f;

    void ShowLoading(bool ani, std::function<void()> onfinish) override;
    void HideLoading(bool ani, std::function<void()> onfinish) override;
    float ShowTime() const { return showTime; }

protected:
    void Awake() override;
    // Counts the showing time while it is recorded.
    void Update() override;

private:
    // Kills the running fade and puts the alpha back to 1.
    void ResetFade();
    Engine::CanvasGroup* Group();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float showTime = 0.0f;
    bool canRecod = false;
    Engine::TweenHandle tween;
};

}  // namespace PelkoParade::UI
