#pragma once

#include <string>

#include "framework/core/events/FeatureStateType.h"
#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// Whether a theme is unlocked and whether its new tag was seen.
struct MyFeatureState {
    using FeatureStateType = KestinGame::FeatureStateType;

    std::string featureId;
    bool unlock = false;
    bool shownRedTip = false;

    // The flag of the type; false for another type.
    bool GetState(FeatureStateType type) const;
    // Sets the flag of the type; true when it changed (never for another type).
    bool SetState(FeatureStateType type, bool value);

    KAVO_JSON_RECORD(MyFeatureState, featureId, unlock, shownRedTip)
};

}  // namespace PelkoParade::QD
