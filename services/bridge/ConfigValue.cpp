/*
 * Reads the stored text as one whole decimal 64-bit integer, or answers none.
 */
#include "services/bridge/ConfigValue.h"

#include <charconv>

#include "services/TextParts.h"

namespace RemoteConfigSdk {

std::optional<std::int64_t> ConfigValue::LongValue() const {
    std::string digits = KestinGame::TextParts::Trim(m_Text);
    // from_chars accepts a minus but no plus, so "+5" must lose its sign first.
    if (!digits.empty() && digits.front() == '+') {
        digits.erase(digits.begin());
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, such as "12a".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace RemoteConfigSdk
