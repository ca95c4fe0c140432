#pragma once

#include <string>
#include <vector>

#include "framework/devtools/IDevToolsLinks.h"

namespace KestinGame {

// The developer tools' door to the player's props, the language, the platform bridge, the
// jigsaw settings and the game registry.
class DevToolsLink final : public KavoFramWork::IDevToolsLinks {
public:
    bool AddPropCount(PropType type, int count) override;
    int GetPropCount(PropType type) const override;
    std::string GetCurrentLanguageName() const override;
    std::vector<std::string> GetLanguageNames() const override;
    void TriggerDebugMsg(const std::string& text) override;
    float GetTuning(KavoFramWork::DevTuning which) const override;
    void SetTuning(KavoFramWork::DevTuning which, float value) override;
    bool GetBlinkEffect() const override;
    void SetBlinkEffect(bool on) override;
    int GetReplayMode() const override;
    void SetReplayMode(int mode) override;
    bool GetDebugPic() const override;
    void SetDebugPic(bool on) override;
    bool IsEditorDemo() const override;
    std::string GetPaintLowTexturePath() const override;
    void TryEnterColorEditor() override;
    void TryExitGame(int reason) override;
};

}  // namespace KestinGame
