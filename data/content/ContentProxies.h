#pragma once

namespace PelkoParade::QD {

// Hands the data manager the makers of the five content proxies (backup pictures, gallery,
// banners, daily pictures, themes), for the manager made next.
class ContentProxies {
public:
    static void Register();
};

}  // namespace PelkoParade::QD
