#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequestTimeouts.h"

namespace Engine {

enum class WebMethod { Get, Post, Put, Delete };

// What a web request sends: fixed when it is sent.
struct WebRequestSetup {
    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<std::uint8_t> body;  // POST and PUT
    std::string contentType;         // of the body, unless a header names one
    std::vector<std::pair<std::string, std::string>> headers;
    WebRequestTimeouts timeouts;
    std::string caBundle;        // PEM file of trusted CAs; empty: the system's
    bool decodeTexture = false;  // the body of a successful reply becomes a texture
    int decodeAtLeast = 0;       // a JPEG body decoded at a smaller scale whose sides reach this; 0: whole
};

// The method's name on the wire ("GET", "POST", "PUT", "DELETE").
const char* WebMethodName(WebMethod method);

}  // namespace Engine
