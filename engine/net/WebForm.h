#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Text fields of a form POST, sent as application/x-www-form-urlencoded in the order added.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    // Adds a field; a name may repeat.
    void AddField(std::string name, std::string value);
    // The fields in the order added.
    const std::vector<Field>& GetFields() const { return m_Fields; }
    // True when no field was added.
    bool IsEmpty() const { return m_Fields.empty(); }
    // The body: name=value pairs joined by '&', spaces as '+', other bytes outside
    // A-Z a-z 0-9 - _ . ~ as %XX.
    std::string Encode() const;

private:
    std::vector<Field> m_Fields;
};

}  // namespace Engine
