/*
 * Gathers app, platform and device facts once at construction, then joins them with a group's
 * first record and count into one JSON report. GetSendDict only reads the stored facts, so reports
 * from one agent repeat the same platform and version values. The version number among them comes
 * from TransVersionToInt, which joins version parts as text.
 */
#include "framework/core/tools/ExceptionAgent.h"

#include <sys/utsname.h>

#include <charconv>
#include <vector>

#include "engine/platform/Application.h"

namespace GameException {

ExceptionAgent::ExceptionAgent() {
    mBaseInfo.appVersionStr = Engine::Application::GetVersion();
    mBaseInfo.appVersion = TransVersionToInt(mBaseInfo.appVersionStr);
    mBaseInfo.engineVersion = Engine::Application::GetVersion();
    mBaseInfo.platform =
        Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android ? "Android" : "Ios";
    utsname system{};
    // uname returns 0 on success; on failure osVersion and device keep their initial values.
    if (uname(&system) == 0) {
        mBaseInfo.osVersion = std::string(system.sysname) + " " + system.release;
        mBaseInfo.device = system.machine;
    }
}

nlohmann::ordered_json ExceptionAgent::GetSendDict(const std::string& md5,
                                                   const ExceptionSendInfo& sendInfo) const {
    nlohmann::ordered_json dict;
    dict["e_object"] = md5;
    dict["e_action"] = sendInfo.exceptionInfo.name;
    dict["e_source"] = sendInfo.exceptionInfo.reason;
    dict["e_scenes"] = sendInfo.exceptionInfo.stack;
    dict["e_type"] = mBaseInfo.platform;
    dict["e_status"] = mBaseInfo.appVersionStr;
    dict["e_number"] = mBaseInfo.appVersion;
    dict["e_count"] = sendInfo.exceptionCount;
    return dict;
}

int ExceptionAgent::TransVersionToInt(const std::string& version) {
    if (version.empty()) {
        return -1;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot = version.find('.');; dot = version.find('.', start)) {
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() < 3) {
        return -1;
    }
    std::string digits = parts[0];
    for (std::size_t i = 1; i < 3; ++i) {
        digits += parts[i].empty() ? "0" : parts[i];
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to parse: 1.2.3b stops at the b, and a number beyond int sets error, so
    // both give 0.
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace GameException
