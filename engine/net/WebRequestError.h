#pragma once

namespace Engine {

// Why a web request failed. Every kind but Http has one fixed error text, given here; the texts
// are stable, callers map them to their own failure reasons.
enum class WebRequestError {
    None,              // "" : success (2xx or 3xx reply, or a file read)
    Timeout,           // "time out" : the connect, idle or total time-out ran out
    Aborted,           // "Request aborted" : Abort(), or the engine ended while it ran
    NoInternet,        // "No Internet Connection" : the network or the host is unreachable
    CannotResolve,     // "Cannot resolve destination host"
    CannotConnect,     // "Cannot connect to destination host" : refused while connecting
    Ssl,               // "Unable to complete SSL connection" : untrusted certificate, wrong host name
    Http,              // the reply's status line, e.g. "HTTP/1.1 404 Not Found" : code 400 or above
    TooManyRedirects,  // "Redirect limit exceeded"
    BadUrl,            // "Malformed URL" : not an http, https or file URL, or not parsable
    ReceiveFailed,     // "Failed to receive data" : the connection broke during the reply
    SendFailed,        // "Failed to send data"
    FileRead,          // "Cannot read file" : a file:// URL whose file is missing or unreadable
    DecodeFailed,      // "Cannot decode image" : a texture request whose body is no PNG or JPEG
    Unknown            // "Unknown Error"
};

// The fixed text of the kind; for Http, whose text is the status line, "HTTP error".
const char* WebRequestErrorText(WebRequestError error);

}  // namespace Engine
