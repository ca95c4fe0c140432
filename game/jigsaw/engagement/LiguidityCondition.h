#pragma once

#include <string>
#include <vector>

namespace KestinGame::QD {

// t: at most N hours since registration; pl: the count is a multiple of the threshold.
enum class LiguidityConditionType : int { t = 0, pl = 1 };

struct LiguidityConditionKey {
    LiguidityConditionType conditionType = LiguidityConditionType::t;
    int conditionKey1 = 0;
};

// One milestone condition: its keys (all must hold) and the thresholds each reached count marks.
struct LiguidityCondition {
    std::string orgin_condition_str;
    std::vector<LiguidityConditionKey> conditionKeys;
    std::vector<int> conditionValues;
};

}  // namespace KestinGame::QD
