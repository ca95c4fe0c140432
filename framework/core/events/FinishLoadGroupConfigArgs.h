#pragma once

#include <map>
#include <string>

namespace KestinGame {

// The server group configuration has loaded.
struct FinishLoadGroupConfigArgs {
    std::map<std::string, std::string> globalConfig;
};

}  // namespace KestinGame
