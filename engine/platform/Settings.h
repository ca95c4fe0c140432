#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

// Named settings of a run, read from the command line (CommandLine) or set by code.
class Settings {
public:
    void Set(const std::string& name, std::string value) { m_Values[name] = std::move(value); }
    bool Has(const std::string& name) const { return m_Values.contains(name); }
    std::optional<std::string> Get(const std::string& name) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;
    int GetInt(const std::string& name, int fallback) const;
    bool GetFlag(const std::string& name) const;

private:
    std::map<std::string, std::string> m_Values;
};

}  // namespace Engine
