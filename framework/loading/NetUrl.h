#pragma once

#include <string>

namespace KavoFramWork {

// A download address: protocol prefix, content and, for CDN downloads, an index into the CDN
// prefixes. Requests are matched for sharing, abort and the 404 memory by the content alone.
class NetUrl {
public:
    // An empty URL with the CDN flag set.
    NetUrl() = default;
    // "http://" when forceUseHttp, else "https://"; CDN index 0.
    NetUrl(std::string urlContent, bool useCDN, bool forceUseHttp);

    const std::string& urlContent() const { return m_UrlContent; }
    bool isUseCDN() const { return m_IsUseCDN; }
    int GetCurrentCDNIndex() const { return m_CurrentCDNIndex; }
    const std::string& protocolPrefix() const { return m_ProtocolPrefixs; }

    // Moves the CDN index back to 0 when the CDN is used.
    void InitCDN();
    // The protocol prefix and the CDN prefix at the current index (the first one when the index
    // lies outside the list).
    std::string GetCurrentCDN() const;
    // The content alone without CDN, else GetCurrentCDN() + the content.
    std::string GetCurrentUrl() const;
    // Moves to the next CDN prefix, wrapping around.
    void ChangeCDN();

private:
    std::string m_ProtocolPrefixs;
    std::string m_UrlContent;
    bool m_IsUseCDN = true;
    int m_CurrentCDNIndex = 0;
};

}  // namespace KavoFramWork
