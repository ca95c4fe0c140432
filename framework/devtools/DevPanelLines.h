#pragma once

#include <string>
#include <utility>
#include <vector>

namespace KavoFramWork {

// The lines of one information panel of the developer options, label to value text, kept in the
// order they were first set.
class DevPanelLines {
public:
    // Sets the line's value, appending the line when it is new.
    void Set(const std::string& label, std::string value);
    // Every line as label followed by value, joined by "\n".
    std::string Text() const;

private:
    std::vector<std::pair<std::string, std::string>> m_Lines;
};

}  // namespace KavoFramWork
