#pragma once

#include <optional>
#include <string>

namespace ContentTools {

// Calendar dates as the replies write them (yyyyMMdd), counted in days since 1970-01-01.
class CatalogueDate {
public:
    // The day of a yyyyMMdd text; none for another length, non-digits or no calendar date.
    static std::optional<int> Parse(const std::string& text);
    static std::string Format(int day);
    // Today on this machine's local calendar.
    static int Today();
};

}  // namespace ContentTools
