#pragma once

#include <map>
#include <string>

namespace PelkoParade::QD {

// A language pack: its version and its texts by key.
class TempData_LanguageConfig {
public:
    std::string version;
    std::map<std::string, std::string> dic;
};

}  // namespace PelkoParade::QD
