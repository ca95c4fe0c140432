/*
 * Converts between yyyyMMdd text and a plain day count, so that other code can move through dates
 * by integer addition. The calendar work is left to std::chrono, with sys_days as the step between
 * a date and its count.
 */
#include "tools/content_common/CatalogueDate.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace ContentTools {

std::optional<int> CatalogueDate::Parse(const std::string& text) {
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // The digit check above means that std::stoi cannot throw here.
    std::chrono::year_month_day date{std::chrono::year(std::stoi(text.substr(0, 4))),
                                     std::chrono::month(static_cast<unsigned>(std::stoi(text.substr(4, 2)))),
                                     std::chrono::day(static_cast<unsigned>(std::stoi(text.substr(6, 2))))};
    // Eight digits may still name no day, such as 20250230; "19700102" passes and gives 1.
    if (!date.ok()) {
        return std::nullopt;
    }
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::string CatalogueDate::Format(int day) {
    std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    char text[16];
    std::snprintf(text, sizeof(text), "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

int CatalogueDate::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm counts years from 1900 and months from 0, hence the two additions below.
    localtime_r(&now, &local);
    std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                     std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

}  // namespace ContentTools
