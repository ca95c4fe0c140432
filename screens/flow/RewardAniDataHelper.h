#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "screens/flow/PorpMoveAniData.h"
#include "screens/flow/PropRewardAniData.h"

namespace PelkoParade::UI {

// The flight plan of a gain: one icon per unit, a scattered start point and a bent path.
class RewardAniDataHelper {
public:
    // One icon per unit gained; none when the change is not a gain.
    static std::vector<PorpMoveAniData> GetMoveAniData(const PropRewardAniData& propinfo);
    // A start point scattered in -80..79 by -64..63 about the origin; the index is not used.
    static Engine::Vector3 GetStartPos(int index);
    // Start, a bent centre (to a side chosen by a coin toss) and end; isRight is not used.
    static std::array<Engine::Vector3, 3> GetMovePath(Engine::Vector3 start, Engine::Vector3 end,
                                                      bool isRight);
    // 40 % of the way, pushed sideways by 5 % to 10 % of the path's length: to the left of the
    // path (counter-clockwise) when isR, else to the right.
    static Engine::Vector3 GetPathCenter(Engine::Vector3 start, Engine::Vector3 end, bool isR);
};

}  // namespace PelkoParade::UI
