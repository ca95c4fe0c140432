#pragma once

#include <memory>
#include <string>

#include "services/bridge/IAndroidObject.h"

namespace SDK {

// The engine's interop with the phone side's runtime: a class by name and its static getInstance.
class IAndroidEndpoint {
public:
    virtual ~IAndroidEndpoint() = default;

    // The object the class's static getInstance answers; null for a null answer. Throws when the
    // class or the method cannot be reached.
    virtual std::shared_ptr<IAndroidObject> GetInstance(const std::string& className) = 0;
};

}  // namespace SDK
