#pragma once

#include <map>
#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// One language pack: its version ("-1" before any) and its texts by key.
struct NetLanguageData {
    std::string languageVersion = "-1";
    std::map<std::string, std::string> dic;

    KAVO_JSON_RECORD(NetLanguageData, languageVersion, dic)
};

}  // namespace PelkoParade::QD
