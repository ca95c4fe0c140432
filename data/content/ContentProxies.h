#pragma once

#include "data/manager/DataManager.h"

namespace PelkoParade::QD {

// The content layer's part of the start-up wiring: the makers of the five content proxies
// (backup pictures, gallery, banners, daily pictures, themes) and the link through which the
// player data sends its language request.
class ContentProxies {
public:
    // The makers, in their places of the data manager's order.
    static DataManager::ContentProxyMakers Makers();
    // Hands the makers to the data manager made next, and the content link to the data layer.
    static void Register();
};

}  // namespace PelkoParade::QD
