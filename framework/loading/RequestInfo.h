#pragma once

#include <map>
#include <string>

#include "framework/loading/NetType.h"

namespace KavoFramWork {

// What a wrapped HTTP request sends: URI, method, time-outs in seconds, retries and the form
// fields (each value as its text). The wrapper raises the time-outs here after a time-out.
struct RequestInfo {
    std::string Uri;
    KavoFramWork::NetType NetType = KavoFramWork::NetType::GET;
    int ConnectTimeOut = 5;
    int TimeOut = 7;
    int Retry = 5;
    std::map<std::string, std::string> Form;
};

}  // namespace KavoFramWork
