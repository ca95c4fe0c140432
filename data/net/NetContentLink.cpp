/*
 * Passes a language request straight through to NetHelper, moving the callback along, and keeps no
 * state of its own.
 */
#include "data/net/NetContentLink.h"

#include <utility>

#include "data/net/NetHelper.h"

namespace PelkoParade::QD {

void NetContentLink::RequestLanguageConfig(KestinGame::SystemLanguage language, const std::string& version,
                                           bool force, LanguageCallback onFinish) {
    NetHelper::RequestLanguageConfig(language, version, force, std::move(onFinish));
}

}  // namespace PelkoParade::QD
