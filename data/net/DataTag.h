#pragma once

namespace PelkoParade::QD {

// The verdict of the data check of a reply.
enum class DataTag : int {
    Normal = 0,
    Error = 1,    // no JSON object
    Nothing = 2,  // an empty object or array
};

}  // namespace PelkoParade::QD
