#include "services/bridge/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace RemoteConfigSdk {

std::optional<std::int64_t> ConfigValue::LongValue() const {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(m_Text.begin(), m_Text.end(), blank);
    auto last = std::find_if_not(m_Text.rbegin(), std::make_reverse_iterator(first), blank).base();
    std::string digits(first, last);
    if (!digits.empty() && digits.front() == '+') {
        digits.erase(digits.begin());
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace RemoteConfigSdk
