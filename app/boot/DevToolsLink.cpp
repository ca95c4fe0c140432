/*
 * Passes the developer tools' calls on to the statics and singletons that own the values. The
 * class has no fields, so a getter reads the owner's present value and nothing here can go stale.
 * The tuning getter and setter share one lookup, TuningField, which keeps both on the same
 * storage. Modes and exit reasons cross the interface as plain ints and are cast to their enums
 * here.
 */
#include "app/boot/DevToolsLink.h"

#include "data/globals/AppStatic.h"
#include "data/globals/PathDefine.h"
#include "data/language/SystemLanguage.h"
#include "data/manager/DataHelper.h"
#include "engine/log/Log.h"
#include "framework/core/events/PropChangedReason.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "services/bridge/SDKManager.h"

namespace KestinGame {

using KavoFramWork::DevTuning;
using PelkoParade::QD::DataHelper;

namespace {

// The setting a tuning value lives in; null for the camera's zoom speed, which is the camera's.
float* TuningField(DevTuning which) {
    switch (which) {
        case DevTuning::AdsorptRatio_6x6:
            return &KGameSettings::AdsorptRatio_6x6;
        case DevTuning::AdsorptRatio_8x8:
            return &KGameSettings::AdsorptRatio_8x8;
        case DevTuning::AdsorptRatio_10x10:
            return &KGameSettings::AdsorptRatio_10x10;
        case DevTuning::AdsorptRatio_12x12:
            return &KGameSettings::AdsorptRatio_12x12;
        case DevTuning::AdsorptRatio_15x15:
            return &KGameSettings::AdsorptRatio_15x15;
        case DevTuning::AdsorptRatio_20x20:
            return &KGameSettings::AdsorptRatio_20x20;
        case DevTuning::JigsawBlingRatio:
            return &KGameSettings::JigsawBlingRatio;
        case DevTuning::ReplaySpeed:
            return &KGameSettings::replaySpeed;
        case DevTuning::CameraScaleSpeed:
            return nullptr;
    }
    // Reached only by a value outside the listed enumerators, which the callers then treat like
    // CameraScaleSpeed.
    return nullptr;
}

}  // namespace

bool DevToolsLink::AddPropCount(PropType type, int count) {
    // The reason is fixed to Editor, so a caller of this interface cannot book the change under
    // another one.
    return DataHelper::AddPropCount(type, count, PelkoParade::QD::PropChangedReason::Editor, false, false);
}

int DevToolsLink::GetPropCount(PropType type) const {
    return DataHelper::GetPropCount(type);
}

std::string DevToolsLink::GetCurrentLanguageName() const {
    return LanguageName(DataHelper::GetCurrentLanguage());
}

std::vector<std::string> DevToolsLink::GetLanguageNames() const {
    // The one entry is made by the same LanguageName as the current language's name, so the two
    // strings match when that language is English.
    return {LanguageName(SystemLanguage::English)};
}

void DevToolsLink::TriggerDebugMsg(const std::string& text) {
    SDK::SDKManager::Instance()->TriggerDebugMsg(text);
}

float DevToolsLink::GetTuning(DevTuning which) const {
    // For AdsorptRatio_8x8 the lookup gives the address of that setting and its value is returned;
    // for CameraScaleSpeed it gives null and the camera answers below.
    if (float* field = TuningField(which)) {
        return *field;
    }
    return Pelko::PelkoCamera::Instance()->scaleSpeed;
}

void DevToolsLink::SetTuning(DevTuning which, float value) {
    if (float* field = TuningField(which)) {
        *field = value;
    } else {
        // Must stay the counterpart of the fallback in GetTuning, or a written zoom speed would
        // not be read back.
        Pelko::PelkoCamera::Instance()->scaleSpeed = value;
    }
}

bool DevToolsLink::GetBlinkEffect() const {
    return KGameSettings::openBlinkEffect;
}

void DevToolsLink::SetBlinkEffect(bool on) {
    KGameSettings::openBlinkEffect = on;
}

int DevToolsLink::GetReplayMode() const {
    return static_cast<int>(KGameSettings::replayMode);
}

void DevToolsLink::SetReplayMode(int mode) {
    // The cast has no range check: the number must belong to a PelkoReplayMode enumerator, as
    // those from GetReplayMode do.
    KGameSettings::replayMode = static_cast<Pelko::PelkoReplayMode>(mode);
}

bool DevToolsLink::GetDebugPic() const {
    return PelkoParade::QD::AppStatic::DebugPic();
}

void DevToolsLink::SetDebugPic(bool on) {
    PelkoParade::QD::AppStatic::SetDebugPic(on);
}

bool DevToolsLink::IsEditorDemo() const {
    return KGameSettings::EditorDemo;
}

std::string DevToolsLink::GetPaintLowTexturePath() const {
    // No picture name and no path found both end as an empty string, so a caller has one case to
    // test.
    if (KGameSettings::picName.empty()) {
        return {};
    }
    return PelkoParade::QD::PathDefine::GetPicTexturePath(KGameSettings::picName,
                                                          KavoFramWork::PicTextureType::Paint_Low)
        .value_or("");
}

void DevToolsLink::TryEnterColorEditor() {
    Engine::Log::Warning("DevToolsLink: the colour-editor game is not part of this game");
}

void DevToolsLink::TryExitGame(int reason) {
    TotalGameCtrl::Instance()->TryExitGame(static_cast<ExitGameReason>(reason));
}

}  // namespace KestinGame
