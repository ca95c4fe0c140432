#pragma once

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/tools/ExceptionAgent.h"
#include "framework/core/tools/ExceptionInfo.h"
#include "framework/core/tools/ExceptionSendInfo.h"

namespace GameException {

// The kinds of log message the collector hears.
enum class LogType { Error, Assert, Warning, Log, Exception };

// Listens to the engine's log for errors, parses them into records and every 5.5 s of game time
// groups equal ones by the MD5 of their stack and builds one report per group. The reports are
// not sent anywhere.
class ExceptionHunter final : public KavoFramWork::SceneSingleton<ExceptionHunter> {
public:
    // Parses an error, assert or exception message into a record and keeps it; other types and
    // empty messages are ignored. Any thread.
    void OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type);
    // Keeps a record of a caught exception, with an extra message after "***" when given.
    void HandleException(const std::exception& exception, const std::string& extraMessage = {});
    // Appends a record for the next grouping. Any thread.
    void AddErrorInfo(ExceptionInfo info);
    // The groups of the last grouping by MD5 of the stack.
    const std::map<std::string, ExceptionSendInfo>& GetGroups() const { return mTempDict; }
    // The number of reports built so far.
    int GetReportCount() const { return mReportCount; }

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    // Takes the engine log and starts the send routine.
    void StartListening();
    Engine::Routine SendRoutine();
    void Group(ExceptionInfo& record);
    static std::string LogTypeName(LogType type);

    static inline std::mutex mLock;
    std::unique_ptr<ExceptionAgent> mExceptionAgent;
    std::vector<ExceptionInfo> mCurExceptionList;
    std::map<std::string, ExceptionSendInfo> mTempDict;
    int mListenerId = 0;
    int mReportCount = 0;
};

}  // namespace GameException
