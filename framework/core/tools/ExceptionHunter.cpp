/*
 * Collects error records from the engine log and from caught exceptions, and turns them into
 * grouped reports on a timer. Both sources enter mCurExceptionList through AddErrorInfo;
 * SendRoutine takes that list over, folds it into mTempDict and asks mExceptionAgent for one
 * report per group. The lock guards only the pending list, while the groups and the report count
 * are changed by the routine alone. StartListening creates the agent before it starts the routine,
 * which uses it without a null check.
 */
#include "framework/core/tools/ExceptionHunter.h"

#include "engine/log/Log.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/tools/ExceptionLogParser.h"

#include <exception>
#include <string>

namespace GameException {

void ExceptionHunter::OnInit() {
    try {
        StartListening();
    } catch (const std::exception& e) {
        // The collector is optional; it never stops the app from starting.
        Engine::Log::Warning(std::string("ExceptionHunter: not started: ") + e.what());
    }
}

void ExceptionHunter::StartListening() {
    if (!mExceptionAgent) {
        mExceptionAgent = std::make_unique<ExceptionAgent>();
    }
    // The callback captures this, so OnDestroy has to remove it before the object goes away.
    // Levels other than Error and Warning become Log, which OnLogMessage drops.
    mListenerId = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
        LogType type = level == Engine::LogLevel::Error     ? LogType::Error
                       : level == Engine::LogLevel::Warning ? LogType::Warning
                                                            : LogType::Log;
        OnLogMessage(std::string(text), {}, type);
    });
    StartRoutine(SendRoutine());
}

void ExceptionHunter::OnDestroy() {
    Engine::Log::RemoveListener(mListenerId);
    mListenerId = 0;
}

void ExceptionHunter::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    if (type == LogType::Warning || type == LogType::Log || message.empty()) {
        return;
    }
    // An assert, or an error without the prefix, leaves parsed empty and takes the defaults below:
    // the full message as reason and a name such as EngineAssert.
    ParsedLogMessage parsed;
    if (type == LogType::Error && message.starts_with("Unhandled Exception:")) {
        parsed = ExceptionLogParser::ParseUnhandled(message);
    } else if (type == LogType::Exception && message.find("Exception") != std::string::npos) {
        parsed = ExceptionLogParser::ParseException(message);
    }
    ExceptionInfo info;
    info.reason = parsed.reason.empty() ? message : parsed.reason;
    info.name = parsed.type.empty() ? "Engine" + LogTypeName(type) : parsed.type;
    info.stack = parsed.extraStack.empty() ? stackTrace : stackTrace + "\n" + parsed.extraStack;
    AddErrorInfo(std::move(info));
}

void ExceptionHunter::HandleException(const std::exception& exception, const std::string& extraMessage) {
    ExceptionInfo info;
    // typeid on a reference to a polymorphic class gives the dynamic type, so the record names the
    // derived exception.
    info.name = KavoFramWork::TypeName::Short(typeid(exception));
    info.reason = exception.what();
    if (!extraMessage.empty()) {
        info.reason += "\n***" + extraMessage;
    }
    // C++ exceptions carry no stack frames; grouping then falls back to the reason.
    AddErrorInfo(std::move(info));
}

void ExceptionHunter::AddErrorInfo(ExceptionInfo info) {
    std::lock_guard lock(mLock);
    mCurExceptionList.push_back(std::move(info));
}

Engine::Routine ExceptionHunter::SendRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds{5.5f};
        std::vector<ExceptionInfo> records;
        {
            // The swap keeps the lock short, and the scope ends before the next co_await, so
            // logging threads do not wait while the routine is suspended.
            std::lock_guard lock(mLock);
            records.swap(mCurExceptionList);
        }
        if (records.empty()) {
            continue;
        }
        // The previous groups stay readable through GetGroups until a new batch with records
        // arrives.
        mTempDict.clear();
        for (ExceptionInfo& record : records) {
            Group(record);
            // Grouping one record per frame spreads the hashing of a burst over several frames.
            co_await Engine::WaitForEndOfFrame{};
        }
        for (const auto& [md5, sendInfo] : mTempDict) {
            nlohmann::ordered_json report = mExceptionAgent->GetSendDict(md5, sendInfo);
            ++mReportCount;
            co_await Engine::WaitForSeconds{0.5f};
        }
    }
}

void ExceptionHunter::Group(ExceptionInfo& record) {
    if (record.stack.empty()) {
        record.stack = "abstract stack: " + record.reason;
    }
    std::string md5 = KavoFramWork::TrellTools::MD5Counter(KavoFramWork::ToBytes(record.stack)).value_or("");
    // try_emplace keeps the first record of a group. The count starts at 0 and is raised for each
    // record, so three equal stacks give 3.
    auto [entry, added] = mTempDict.try_emplace(md5, ExceptionSendInfo{record, 0});
    ++entry->second.exceptionCount;
}

std::string ExceptionHunter::LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace GameException
