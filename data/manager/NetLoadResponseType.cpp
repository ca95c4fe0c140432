/*
 * Turns a result code into text through a table indexed by the code's number, so the names must
 * stay in enumeration order.
 */
#include "data/manager/NetLoadResponseType.h"

#include <array>

namespace PelkoParade::QD {

std::string ToString(NetLoadResponseType code) {
    static constexpr std::array<const char*, 14> kNames = {
        "None",      "Success",      "MethodIsNull",   "MethodIsCooling", "Failed",
        "DataIsEnd", "DataIsUnload", "Loading",        "NoNetwork",       "Error404",
        "Unknown",   "Timeout",      "JsonDataIsNull", "GameDataError"};
    // A negative code wraps to a huge index and so also prints as its number.
    auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(code));
}

}  // namespace PelkoParade::QD
