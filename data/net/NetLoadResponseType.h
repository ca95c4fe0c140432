#pragma once

#include <string_view>

namespace PelkoParade::QD {

// The result of every content request and page load.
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

// The name of the code, for logs.
std::string_view NetLoadResponseTypeName(NetLoadResponseType type);

}  // namespace PelkoParade::QD
