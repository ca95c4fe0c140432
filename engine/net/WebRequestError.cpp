/*
 * Turns an error kind into its fixed text, which the driver's Failure copies into the response.
 */
#include "engine/net/WebRequestError.h"

namespace Engine {

// The texts are string literals, so the pointer stays valid for the whole run and must not be
// freed. Unknown leaves the switch and shares the last return with any value outside the enum, so
// the result is never null. Without a default label, compilers can warn when a new kind has no
// case here.
const char* WebRequestErrorText(WebRequestError error) {
    switch (error) {
        case WebRequestError::None:
            return "";
        case WebRequestError::Timeout:
            return "time out";
        case WebRequestError::Aborted:
            return "Request aborted";
        case WebRequestError::NoInternet:
            return "No Internet Connection";
        case WebRequestError::CannotResolve:
            return "Cannot resolve destination host";
        case WebRequestError::CannotConnect:
            return "Cannot connect to destination host";
        case WebRequestError::Ssl:
            return "Unable to complete SSL connection";
        case WebRequestError::Http:
            return "HTTP error";
        case WebRequestError::TooManyRedirects:
            return "Redirect limit exceeded";
        case WebRequestError::BadUrl:
            return "Malformed URL";
        case WebRequestError::ReceiveFailed:
            return "Failed to receive data";
        case WebRequestError::SendFailed:
            return "Failed to send data";
        case WebRequestError::FileRead:
            return "Cannot read file";
        case WebRequestError::DecodeFailed:
            return "Cannot decode image";
        case WebRequestError::Unknown:
            break;
    }
    return "Unknown Error";
}

}  // namespace Engine
