#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/bridge/IAndroidEndpoint.h"

namespace ServicesTestSupport {

// One call that reached the fake phone side, its arguments as text (a byte array as its size).
struct AndroidCall {
    std::string method;
    std::vector<std::string> args;

    bool operator==(const AndroidCall&) const = default;
};

// The phone side's SDKManager object: it keeps every call and answers as set; a method named in
// `failing` throws.
class FakeAndroidObject final : public SDK::IAndroidObject {
public:
    std::vector<AndroidCall> calls;
    bool boolAnswer = true;
    std::optional<std::string> stringAnswer = "2.4.1.317";
    std::string failing;

    void Call(const std::string& method, const std::vector<SDK::AndroidArg>& args) override {
        Keep(method, args);
    }
    bool CallBool(const std::string& method, const std::vector<SDK::AndroidArg>& args) override {
        Keep(method, args);
        return boolAnswer;
    }
    std::optional<std::string> CallString(const std::string& method,
                                          const std::vector<SDK::AndroidArg>& args) override {
        Keep(method, args);
        return stringAnswer;
    }

private:
    void Keep(const std::string& method, const std::vector<SDK::AndroidArg>& args) {
        if (method == failing) {
            throw std::runtime_error("java.lang.IllegalStateException");
        }
        AndroidCall call{method, {}};
        for (const SDK::AndroidArg& arg : args) {
            if (const auto* text = std::get_if<std::string>(&arg)) {
                call.args.push_back(*text);
            } else if (const auto* number = std::get_if<std::int32_t>(&arg)) {
                call.args.push_back("int " + std::to_string(*number));
            } else {
                call.args.push_back(std::to_string(std::get<KavoFramWork::Bytes>(arg).size()) + " bytes");
            }
        }
        calls.push_back(std::move(call));
    }
};

// The interop: getInstance of the bridge's class answers the object, or null while `missing`.
class FakeAndroidEndpoint final : public SDK::IAndroidEndpoint {
public:
    std::shared_ptr<FakeAndroidObject> object = std::make_shared<FakeAndroidObject>();
    bool missing = false;
    std::vector<std::string> asked;

    std::shared_ptr<SDK::IAndroidObject> GetInstance(const std::string& className) override {
        asked.push_back(className);
        return missing ? nullptr : object;
    }
};

}  // namespace ServicesTestSupport
