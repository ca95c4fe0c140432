/*
 * Maps a method to its name in the HTTP request, falling back to "GET" for values outside the
 * enum.
 */
#include "engine/net/WebRequestSetup.h"

namespace Engine {

const char* WebMethodName(WebMethod method) {
    switch (method) {
        case WebMethod::Post:
            return "POST";
        case WebMethod::Put:
            return "PUT";
        case WebMethod::Delete:
            return "DELETE";
        case WebMethod::Get:
            break;
    }
    return "GET";
}

}  // namespace Engine
