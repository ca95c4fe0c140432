#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Named settings of a run, from the command line ("--name value", "--name=value" or a bare
// "--flag") or set by code.
class Settings {
public:
    Settings() = default;
    // Parses the arguments after the program name; words that are not options are kept apart.
    static Settings FromCommandLine(int argc, const char* const* argv);

    void Set(const std::string& name, std::string value) { m_Values[name] = std::move(value); }
    bool Has(const std::string& name) const { return m_Values.contains(name); }
    std::optional<std::string> Get(const std::string& name) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;
    int GetInt(const std::string& name, int fallback) const;
    bool GetFlag(const std::string& name) const;
    const std::vector<std::string>& GetPositional() const { return m_Positional; }

private:
    std::map<std::string, std::string> m_Values;
    std::vector<std::string> m_Positional;
};

}  // namespace Engine
