#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/manager/NetLoadResponseType.h"
#include "data/picture/IPicData.h"
#include "framework/core/events/FinishLoadPictureConfigArgs.h"

namespace PelkoParade::QD {

// What the data facade asks of the backup-picture proxy. Main thread only.
class INetBackupPictureDataProxy {
public:
    using Callback = std::function<void(NetLoadResponseType,
                                        const std::shared_ptr<KestinGame::FinishLoadPictureConfigArgs>&)>;

    virtual ~INetBackupPictureDataProxy() = default;
    // The backup picture of the name (gallery, daily or theme record); null when none.
    virtual std::shared_ptr<const IPicData> GetPictureData(const std::string& picName) const = 0;
    // Asks the content server for the pictures of the names.
    virtual void RequestMultiPictureConfig(const std::vector<std::string>& picNames, Callback onFinish) = 0;
};

}  // namespace PelkoParade::QD
