#pragma once

#include <optional>
#include <string>

#include "framework/core/persistence/JsonRecord.h"
#include "game/jigsaw/engagement/LiguidityType.h"

namespace KestinGame::QD {

// The stored condition texts, one per count.
struct LiquidityCoditionConfig {
    std::string u_b;
    std::string u_pt;
    std::string u_t;
    std::string u_c;
    std::string ua_ai;

    // The stored text of the count; none for a value outside the enumeration.
    std::optional<std::string> GetConfig(LiguidityType type) const;
    // Stores a non-empty text; an empty one is ignored.
    void SetConfig(LiguidityType type, const std::string& config);

    KAVO_JSON_RECORD(LiquidityCoditionConfig, u_b, u_pt, u_t, u_c, ua_ai)

private:
    // The field of the type, as const or not with the record; null for another value.
    template <class Self>
    static auto* Field(Self& self, LiguidityType type) {
        switch (type) {
            case LiguidityType::u_b:
                return &self.u_b;
            case LiguidityType::u_pt:
                return &self.u_pt;
            case LiguidityType::u_t:
                return &self.u_t;
            case LiguidityType::u_c:
                return &self.u_c;
            case LiguidityType::u_ai:
                return &self.ua_ai;
        }
        return static_cast<decltype(&self.u_b)>(nullptr);
    }
};

}  // namespace KestinGame::QD
