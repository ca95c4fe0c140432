#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebHeaders.h"
#include "engine/net/WebRequestError.h"

namespace Engine {

// What a finished web request brought back.
struct WebResponse {
    long code = 0;       // HTTP status of the last reply (after redirects); 0 for files and no reply
    WebHeaders headers;  // of the last reply
    std::vector<std::uint8_t> bytes;  // the body, also kept for HTTP error replies
    WebRequestError error = WebRequestError::None;
    std::string errorText;    // "" on success
    std::string errorDetail;  // the transport's own description of a failure, for the log
};

}  // namespace Engine
