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

// What the developer tools reach in the layers above the framework: the player's props, the
// current language, the platform bridge's developer hook, the jigsaw settings and the game
// registry. The app sets the implementation (DevOptions::SetLinks); without one those tools log
// and change nothing.
class IDevToolsLinks {
public:
    virtual ~IDevToolsLinks() = default;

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
    // The jigsaw settings' editor-demo switch.
    virtual bool IsEditorDemo() const = 0;
    // The file of the current picture's Paint_Low texture (the data layer's path builder); empty for none.
    virtual std::string GetPaintLowTexturePath() const = 0;
    // Asks the game registry to enter the colour-editor game kind (no callbacks).
    virtual void TryEnterColorEditor() = 0;
    // Asks the game registry to exit the current game with the reason (ReturnMenu 0, Finish 1).
    virtual void TryExitGame(int reason) = 0;
};

}  // namespace KavoFramWork
