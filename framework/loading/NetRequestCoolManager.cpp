/*
 * Keeps one cooling record per method name and counts them all down together. A routine started at
 * initialisation ticks every record by 1, then waits a second. Queries and starts share one
 * lookup, so either may create the record.
 */
#include "framework/loading/NetRequestCoolManager.h"

#include "framework/core/tools/StaticTool.h"

namespace KavoFramWork {

void NetRequestCoolManager::OnInit() {
    StartRoutine(Ticker());
}

MethodInfo& NetRequestCoolManager::Record(const std::string& methodName) {
    // try_emplace adds a record only when the name is absent, so a cool-down under way keeps its
    // remaining time.
    return m_methodDic.try_emplace(methodName, coolTime_Second_Default).first->second;
}

bool NetRequestCoolManager::CheckIsCool(const std::string& methodName) {
    return Record(methodName).IsCooling();
}

void NetRequestCoolManager::RecordStartCooding(const std::string& methodName) {
    Record(methodName).StartCooling();
}

Engine::Routine NetRequestCoolManager::Ticker() {
    while (true) {
        for (auto& [name, info] : m_methodDic) {
            info.CheckTimer(1);
        }
        co_await StaticTool::GetYieldInstruction(1.0f);
    }
}

}  // namespace KavoFramWork
