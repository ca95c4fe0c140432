#pragma once

#include <map>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/MethodInfo.h"

namespace KavoFramWork {

// Per content-server method, a cool-down of 300 one-second ticks of scaled game time after a
// reply judged bad; a cooling method is not asked again meanwhile. Main thread only.
class NetRequestCoolManager final : public SceneSingleton<NetRequestCoolManager> {
public:
    static constexpr int coolTime_Second_Default = 300;

    // True while the method cools; the first call for a name makes its record.
    bool CheckIsCool(const std::string& methodName);
    // Starts the method's cool-down unless it cools already.
    void RecordStartCooding(const std::string& methodName);

protected:
    void OnInit() override;

private:
    MethodInfo& Record(const std::string& methodName);
    Engine::Routine Ticker();

    std::map<std::string, MethodInfo> m_methodDic;
};

}  // namespace KavoFramWork
