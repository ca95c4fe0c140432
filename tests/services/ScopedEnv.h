#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace ServicesTestSupport {

// Sets (or, for none, unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : m_Name(std::move(name)) {
        if (const char* old = std::getenv(m_Name.c_str())) {
            m_Old = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(m_Old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(m_Name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(m_Name.c_str());
        }
    }

    std::string m_Name;
    std::optional<std::string> m_Old;
};

}  // namespace ServicesTestSupport
