/*
 * Answers the services' questions by forwarding each one to the game's data layer at the moment it
 * is asked. Nothing is cached here and the object has no state of its own, so an answer is as
 * current as the data behind it.
 */
#include "app/boot/ServiceDataSource.h"

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "data/net/ServerConfig.h"

namespace KestinGame {

using PelkoParade::QD::DataHelper;

int ServiceDataSource::GetAllFinishPicCount() const {
    return DataHelper::GetAllFinishPicCount();
}

bool ServiceDataSource::IsPicRemoveWatermark(const std::string& picNameID) const {
    return DataHelper::IsPicRemoveWatermark(picNameID, false);
}

std::string ServiceDataSource::GetLocalizationText(const std::string& key) const {
    return DataHelper::GetLocalizationText(key);
}

int ServiceDataSource::GetRetentionDayCount() const {
    return PelkoParade::QD::GlobalData::RetentionDayCount();
}

std::optional<std::string> ServiceDataSource::GetServerConfig(const std::string& key) const {
    return PelkoParade::QD::ServerConfig::Instance()->GetConfig(key);
}

}  // namespace KestinGame
