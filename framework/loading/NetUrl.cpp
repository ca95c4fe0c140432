/*
 * Joins a protocol prefix, a CDN prefix chosen by index and the content into an address. The
 * address is rebuilt on each call, so a changed index shows in the next GetCurrentUrl.
 */
#include "framework/loading/NetUrl.h"

#include <utility>
#include <vector>

#include "framework/loading/NetUrlDefine.h"

namespace KavoFramWork {

NetUrl::NetUrl(std::string urlContent, bool useCDN, bool forceUseHttp)
    : m_ProtocolPrefixs(forceUseHttp ? NetUrlDefine::kProtocolPrefixs_Http : NetUrlDefine::kProtocolPrefixs),
      m_UrlContent(std::move(urlContent)),
      m_IsUseCDN(useCDN) {}

void NetUrl::InitCDN() {
    if (m_IsUseCDN) {
        m_CurrentCDNIndex = 0;
    }
}

std::string NetUrl::GetCurrentCDN() const {
    std::vector<std::string> prefixes = NetUrlDefine::CDNUrlPrefixs();
    if (prefixes.empty()) {
        return m_ProtocolPrefixs;
    }
    // The prefix list is fetched anew on each call, so the stored index is checked against its
    // present size.
    bool inRange = m_CurrentCDNIndex >= 0 && static_cast<std::size_t>(m_CurrentCDNIndex) < prefixes.size();
    return m_ProtocolPrefixs + prefixes[inRange ? static_cast<std::size_t>(m_CurrentCDNIndex) : 0];
}

std::string NetUrl::GetCurrentUrl() const {
    return m_IsUseCDN ? GetCurrentCDN() + m_UrlContent : m_UrlContent;
}

void NetUrl::ChangeCDN() {
    std::size_t count = NetUrlDefine::CDNUrlPrefixs().size();
    if (m_IsUseCDN && count > 0) {
        // With three prefixes the index runs 0, 1, 2, 0; with one, (0 + 1) % 1 leaves it at 0.
        m_CurrentCDNIndex = static_cast<int>((static_cast<std::size_t>(m_CurrentCDNIndex) + 1) % count);
    }
}

}  // namespace KavoFramWork
