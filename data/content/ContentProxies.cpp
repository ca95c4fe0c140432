/*
 * Connects the content layer to the data layer by handing over functions that build the proxies,
 * so that the data manager creates them when it needs them.
 */
#include "data/content/ContentProxies.h"

#include <memory>

#include "data/content/NetBackupPictureDataProxy.h"
#include "data/content/NetBannerDataProxy.h"
#include "data/content/NetDailyDataProxy.h"
#include "data/content/NetFeatureDataProxy.h"
#include "data/content/NetPictureDataProxy.h"
#include "data/manager/DataLinks.h"
#include "data/net/NetContentLink.h"

namespace PelkoParade::QD {

DataManager::ContentProxyMakers ContentProxies::Makers() {
    // Filled by position: each maker has to stay at the place its proxy has in the struct.
    return {
        [] { return std::make_shared<NetBackupPictureDataProxy>(); },
        [] { return std::make_shared<NetPictureDataProxy>(); },
        [] { return std::make_shared<NetBannerDataProxy>(); },
        [] { return std::make_shared<NetDailyDataProxy>(); },
        [] { return std::make_shared<NetFeatureDataProxy>(); },
    };
}

// Has to run before the data manager is made, since the makers serve the next one.
void ContentProxies::Register() {
    DataManager::SetContentProxyMakers(Makers());
    // The link lives for the rest of the process, like the content server's front it stands for.
    static const auto link = std::make_shared<NetContentLink>();
    DataLinks::SetContent(link);
}

}  // namespace PelkoParade::QD
