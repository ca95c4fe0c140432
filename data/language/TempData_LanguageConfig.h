#pragma once

#include <map>
#include <string>

#include "framework/core/events/TempData_LanguageConfig.h"

namespace PelkoParade::QD {

// A language pack of a content reply: its version and its texts by key.
class TempData_LanguageConfig {
public:
    std::string version;
    std::map<std::string, std::string> dic;
};

}  // namespace PelkoParade::QD
