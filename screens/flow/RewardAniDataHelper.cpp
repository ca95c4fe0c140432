/*
 * Works out, without keeping state, which icons a gain needs and the three points of each bent
 * flight.
 */
#include "screens/flow/RewardAniDataHelper.h"

#include "engine/math/Random.h"

namespace PelkoParade::UI {

std::vector<PorpMoveAniData> RewardAniDataHelper::GetMoveAniData(const PropRewardAniData& propinfo) {
    const int count = propinfo.endNumber - propinfo.startNumber;
    std::vector<PorpMoveAniData> icons;
    // From 3 to 6 yields three icons; a spend gives a negative count, so the loop never runs.
    for (int i = 0; i < count; ++i) {
        icons.push_back({1, propinfo.itemType});
    }
    return icons;
}

Engine::Vector3 RewardAniDataHelper::GetStartPos(int) {
    return {static_cast<float>(Engine::Random::Range(-80, 80)),
            static_cast<float>(Engine::Random::Range(-64, 64)), 0.0f};
}

std::array<Engine::Vector3, 3> RewardAniDataHelper::GetMovePath(Engine::Vector3 start, Engine::Vector3 end,
                                                                bool) {
    // The integer upper bound is exclusive, so this draws 0 or 1.
    const bool coin = Engine::Random::Range(0, 2) == 1;
    return {start, GetPathCenter(start, end, coin), end};
}

Engine::Vector3 RewardAniDataHelper::GetPathCenter(Engine::Vector3 start, Engine::Vector3 end, bool isR) {
    // From (0,0) to (100,0) with a push of 0.1, the centre is (40,10) when isR and (40,-10)
    // otherwise.
    const Engine::Vector3 way = end - start;
    const Engine::Vector3 side =
        isR ? Engine::Vector3{-way.y, way.x, way.z} : Engine::Vector3{way.y, -way.x, way.z};
    const float push = Engine::Random::Range(0.05f, 0.1f);
    return start + way * 0.4f + side * push;
}

}  // namespace PelkoParade::UI
