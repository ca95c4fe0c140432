/*
 * Maps a state type to one of two flags, for reading and for writing.
 */
#include "data/player/MyFeatureState.h"

namespace PelkoParade::QD {

bool MyFeatureState::GetState(FeatureStateType type) const {
    switch (type) {
        case FeatureStateType::unlock:
            return unlock;
        case FeatureStateType::redTip:
            return shownRedTip;
    }
    return false;
}

bool MyFeatureState::SetState(FeatureStateType type, bool value) {
    // Picking the flag's address once lets the comparison and the write share it; null stands for
    // a type without a flag.
    bool* flag = type == FeatureStateType::unlock   ? &unlock
                 : type == FeatureStateType::redTip ? &shownRedTip
                                                    : nullptr;
    if (flag == nullptr || *flag == value) {
        return false;
    }
    *flag = value;
    return true;
}

}  // namespace PelkoParade::QD
