#pragma once

namespace KavoFramWork {

// The cool-down record of one content-server method, counted in one-second ticks.
class MethodInfo {
public:
    enum class MethodStatus : int { Normal = 0, Cooling = 1 };

    MethodInfo() = default;
    explicit MethodInfo(int coolingTime) : coolingTime(coolingTime) {}

    // Starts cooling from tick 0 unless it cools already or has no cooling time.
    void StartCooling();
    // While cooling, adds the ticks and goes back to Normal once the cooling time is reached.
    void CheckTimer(int ticks);
    bool IsCooling() const { return status == MethodStatus::Cooling; }

    MethodStatus status = MethodStatus::Normal;
    int coolingTime = 0;
    int timer = 0;
};

}  // namespace KavoFramWork
