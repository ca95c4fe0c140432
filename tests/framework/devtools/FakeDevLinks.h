/*
 * Stands in for the developer tools' links to the game with plain in-memory state, so a tool can
 * be driven without the real game behind it. A test sets the public fields first, runs the tool,
 * then reads the same fields back. Messages and registry calls are appended in call order, which
 * lets a test check their sequence as well as their content.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/devtools/IDevToolsLinks.h"

namespace DevTestSupport {

// The props, languages, jigsaw settings and game registry the developer tools reach, kept here.
class FakeLinks final : public KavoFramWork::IDevToolsLinks {
public:
    bool AddPropCount(KestinGame::PropType type, int count) override {
        // The first use of a type starts from 0, and nothing clamps the sum: adding 3 and then -5
        // leaves -2.
        props[type] += count;
        return true;
    }
    int GetPropCount(KestinGame::PropType type) const override {
        // Asking for an unknown type gives 0 and adds no entry to the map.
        return props.contains(type) ? props.at(type) : 0;
    }
    std::string GetCurrentLanguageName() const override { return "German"; }
    std::vector<std::string> GetLanguageNames() const override { return {"English", "German", "French"}; }
    void TriggerDebugMsg(const std::string& text) override { debugMessages.push_back(text); }
    float GetTuning(KavoFramWork::DevTuning which) const override {
        // A tuning that was never written reads as 1, not 0.
        return tuning.contains(which) ? tuning.at(which) : 1.0f;
    }
    void SetTuning(KavoFramWork::DevTuning which, float value) override {
        tuning[which] = value;
        // Counts writes of an unchanged value too, so needless writes show up.
        ++tuningWrites;
    }
    bool GetBlinkEffect() const override { return blink; }
    void SetBlinkEffect(bool on) override { blink = on; }
    int GetReplayMode() const override { return replayMode; }
    void SetReplayMode(int mode) override { replayMode = mode; }
    bool GetDebugPic() const override { return false; }  // the switch ignores writes
    void SetDebugPic(bool) override {}
    bool IsEditorDemo() const override { return editorDemo; }
    std::string GetPaintLowTexturePath() const override { return paintLowPath; }
    void TryEnterColorEditor() override { registryCalls.push_back("enter colour editor"); }
    void TryExitGame(int reason) override { registryCalls.push_back("exit " + std::to_string(reason)); }

    std::map<KestinGame::PropType, int> props;
    std::map<KavoFramWork::DevTuning, float> tuning;
    int tuningWrites = 0;
    bool blink = true;
    int replayMode = 0;
    std::vector<std::string> debugMessages;
    bool editorDemo = false;
    std::string paintLowPath;
    std::vector<std::string> registryCalls;
};

}  // namespace DevTestSupport
