#pragma once

#include <map>
#include <string>

namespace PelkoParade::QD {

// A "config" reply: the group configuration's keys and values.
class TempData_GroupConfig {
public:
    std::map<std::string, std::string> globalConfig;
};

}  // namespace PelkoParade::QD
