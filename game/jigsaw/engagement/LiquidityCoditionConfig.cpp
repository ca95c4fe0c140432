/*
 * Maps each engagement count to its text name and to its stored condition text; reading and
 * writing pick the member through the same Field helper.
 */
#include "game/jigsaw/engagement/LiquidityCoditionConfig.h"

namespace KestinGame::QD {

// The names become part of the saved milestone texts, so renaming one would let a milestone
// already reached be recorded again.
const char* LiguidityTypeName(LiguidityType type) {
    switch (type) {
        case LiguidityType::u_c:
            return "u_c";
        case LiguidityType::u_b:
            return "u_b";
        case LiguidityType::u_pt:
            return "u_pt";
        case LiguidityType::u_t:
            return "u_t";
        case LiguidityType::u_ai:
            return "u_ai";
    }
    return "";
}

std::optional<std::string> LiquidityCoditionConfig::GetConfig(LiguidityType type) const {
    const std::string* field = Field(*this, type);
    return field ? std::optional<std::string>(*field) : std::nullopt;
}

void LiquidityCoditionConfig::SetConfig(LiguidityType type, const std::string& config) {
    if (std::string* field = Field(*this, type); field && !config.empty()) {
        *field = config;
    }
}

}  // namespace KestinGame::QD
