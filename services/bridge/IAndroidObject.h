#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/crypto/Bytes.h"

namespace SDK {

// An argument of a call to the phone side, as the interop converts it: a string, an int or a
// byte array.
using AndroidArg = std::variant<std::string, std::int32_t, KavoFramWork::Bytes>;

// An object of the phone side's runtime, called by method name. A call that fails on that side
// throws; the bridge catches it.
class IAndroidObject {
public:
    virtual ~IAndroidObject() = default;

    virtual void Call(const std::string& method, const std::vector<AndroidArg>& args) = 0;
    virtual bool CallBool(const std::string& method, const std::vector<AndroidArg>& args) = 0;
    // None for a null answer.
    virtual std::optional<std::string> CallString(const std::string& method,
                                                  const std::vector<AndroidArg>& args) = 0;
};

}  // namespace SDK
