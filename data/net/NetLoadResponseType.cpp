/*
 * Maps a result code to its name through a table indexed by the enum value, so the names must stay
 * in enumerator order, 0 to 13.
 */
#include "data/net/NetLoadResponseType.h"

#include <array>

namespace PelkoParade::QD {

std::string_view NetLoadResponseTypeName(NetLoadResponseType type) {
    static constexpr std::array<std::string_view, 14> kNames{
        "None",      "Success",      "MethodIsNull",   "MethodIsCooling", "Failed",
        "DataIsEnd", "DataIsUnload", "Loading",        "NoNetwork",       "Error404",
        "Unknown",   "Timeout",      "JsonDataIsNull", "GameDataError"};
    // A negative code becomes a huge unsigned index, so the single upper bound check catches it
    // too.
    auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace PelkoParade::QD
