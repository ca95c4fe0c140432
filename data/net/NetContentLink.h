#pragma once

#include <string>

#include "data/manager/IContentLink.h"

namespace PelkoParade::QD {

// The player data's road to the content server's requests.
class NetContentLink final : public IContentLink {
public:
    // No language request exists: nothing is sent and the callback never runs.
    void RequestLanguageConfig(KestinGame::SystemLanguage language, const std::string& version, bool force,
                               LanguageCallback onFinish) override;
};

}  // namespace PelkoParade::QD
