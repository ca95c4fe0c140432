#include "framework/core/StaticTool.h"

namespace KavoFramWork {

const Engine::WaitForSeconds& StaticTool::GetYieldInstruction(float seconds) {
    if (dic_yi == nullptr) {
        // Kept for the life of the process, as every cached wait is.
        dic_yi = new std::map<float, Engine::WaitForSeconds>();
    }
    return dic_yi->try_emplace(seconds, Engine::WaitForSeconds{seconds}).first->second;
}

}  // namespace KavoFramWork
