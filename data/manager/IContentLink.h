#pragma once

#include <functional>
#include <string>

#include "data/language/SystemLanguage.h"
#include "data/manager/NetLoadResponseType.h"

namespace PelkoParade::QD {

// What the player data asks of the content-server requests (the content layer provides it).
// Main thread only.
class IContentLink {
public:
    using LanguageCallback = std::function<void(NetLoadResponseType)>;

    virtual ~IContentLink() = default;
    // Asks for the language pack newer than the version; force asks whatever the version.
    virtual void RequestLanguageConfig(KestinGame::SystemLanguage language, const std::string& version,
                                       bool force, LanguageCallback onFinish) = 0;
};

}  // namespace PelkoParade::QD
