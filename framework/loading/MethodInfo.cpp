#include "framework/loading/MethodInfo.h"

namespace KavoFramWork {

void MethodInfo::StartCooling() {
    if (!IsCooling() && coolingTime > 0) {
        timer = 0;
        status = MethodStatus::Cooling;
    }
}

void MethodInfo::CheckTimer(int ticks) {
    if (!IsCooling()) {
        return;
    }
    timer += ticks;
    if (timer >= coolingTime) {
        status = MethodStatus::Normal;
    }
}

}  // namespace KavoFramWork
