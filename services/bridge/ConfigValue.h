#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace RemoteConfigSdk {

// One value of the remote-configuration client, kept as the service sent it.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : m_Text(std::move(text)) {}

    const std::string& StringValue() const { return m_Text; }
    // The value as a 64-bit integer (decimal, optional sign and surrounding blanks); none when it
    // is not one or does not fit.
    std::optional<std::int64_t> LongValue() const;

    bool operator==(const ConfigValue&) const = default;

private:
    std::string m_Text;
};

}  // namespace RemoteConfigSdk
