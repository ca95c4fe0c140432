#include "data/content/ContentProxies.h"

#include <memory>

#include "data/content/NetBackupPictureDataProxy.h"
#include "data/content/NetBannerDataProxy.h"
#include "data/content/NetDailyDataProxy.h"
#include "data/content/NetFeatureDataProxy.h"
#include "data/content/NetPictureDataProxy.h"
#include "data/manager/DataManager.h"

namespace PelkoParade::QD {

void ContentProxies::Register() {
    DataManager::SetContentProxyMakers({
        [] { return std::make_shared<NetBackupPictureDataProxy>(); },
        [] { return std::make_shared<NetPictureDataProxy>(); },
        [] { return std::make_shared<NetBannerDataProxy>(); },
        [] { return std::make_shared<NetDailyDataProxy>(); },
        [] { return std::make_shared<NetFeatureDataProxy>(); },
    });
}

}  // namespace PelkoParade::QD
