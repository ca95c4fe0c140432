#pragma once

#include <string>
#include <vector>

#include "framework/core/events/PropType.h"

namespace KavoFramWork {

// A tuning value of the jigsaw play that the developer options change.
enum class DevTuning : int {
    AdsorptRatio_6x6,
    AdsorptRatio_8x8,
    AdsorptRatio_10x10,
    AdsorptRatio_12x12,
    AdsorptRatio_15x15,
    AdsorptRatio_20x20,
    JigsawBlingRatio,
    CameraScaleSpeed,
    ReplaySpeed,
};

// What the developer options reach in the layers above the framework: the player's props, the
// current language, the platform bridge's developer hook and the jigsaw settings. The app sets
// the implementation (DevOptions::SetLinks); without one those options log and change nothing.
class IDevOptionsLinks {
public:
    virtual ~IDevOptionsLinks() = default;

    // Adds to the player's prop with the reason Editor, without the reward window or an immediate save.
    virtual bool AddPropCount(KestinGame::PropType type, int count) = 0;
    virtual int GetPropCount(KestinGame::PropType type) const = 0;
    // The name of the data layer's current language, and of every language the platform knows.
    virtual std::string GetCurrentLanguageName() const = 0;
    virtual std::vector<std::string> GetLanguageNames() const = 0;
    virtual void TriggerDebugMsg(const std::string& text) = 0;
    virtual float GetTuning(DevTuning which) const = 0;
    virtual void SetTuning(DevTuning which, float value) = 0;
    virtual bool GetBlinkEffect() const = 0;
    virtual void SetBlinkEffect(bool on) = 0;
    // The replay mode as its number (None 0 .. LevelEditor 5).
    virtual int GetReplayMode() const = 0;
    virtual void SetReplayMode(int mode) = 0;
    // The app's debug-picture switch.
    virtual bool GetDebugPic() const = 0;
    virtual void SetDebugPic(bool on) = 0;
};

}  // namespace KavoFramWork
