#pragma once

namespace Engine {

// Time-outs of one web request, in real seconds (the network runs on real time, whatever the
// game clock does); 0 or less means no limit. Each one ends the request with "time out".
struct WebRequestTimeouts {
    double connectSeconds = 10.0;  // to open the connection (TLS handshake included)
    double idleSeconds = 0.0;      // with no byte sent or received, counted from the start
    double totalSeconds = 0.0;     // for the whole request
};

}  // namespace Engine
