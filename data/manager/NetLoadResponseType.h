#pragma once

#include <string>

namespace PelkoParade::QD {

// The result code of every content request and page load.
enum class NetLoadResponseType : int {
    None = 0,
    Success = 1,
    MethodIsNull = 2,
    MethodIsCooling = 3,
    Failed = 4,
    DataIsEnd = 5,
    DataIsUnload = 6,
    Loading = 7,
    NoNetwork = 8,
    Error404 = 9,
    Unknown = 10,
    Timeout = 11,
    JsonDataIsNull = 12,
    GameDataError = 13,
};

// The code's name, or its number for a value outside the enumeration.
std::string ToString(NetLoadResponseType code);

}  // namespace PelkoParade::QD
