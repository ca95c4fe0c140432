/*
 * Forwards the services' data questions to a source held weakly, with a fixed answer for each when
 * that source is unset or destroyed. Callers therefore need no check of their own.
 */
#include "services/seams/ServiceData.h"

namespace KestinGame {

void ServiceData::SetSource(std::weak_ptr<IServiceData> source) {
    s_Source = std::move(source);
}

std::shared_ptr<IServiceData> ServiceData::Source() {
    return s_Source.lock();
}

int ServiceData::GetAllFinishPicCount() {
    // The local shared pointer keeps the source alive for the length of the call, even if its
    // owner lets go meanwhile.
    auto source = Source();
    return source ? source->GetAllFinishPicCount() : 0;
}

bool ServiceData::HasRemoveBannerAds() {
    auto source = Source();
    return source && source->HasRemoveBannerAds();
}

bool ServiceData::IsPicRemoveWatermark(const std::string& picNameID) {
    auto source = Source();
    // An empty picture id answers false without asking the source.
    return !picNameID.empty() && source && source->IsPicRemoveWatermark(picNameID);
}

std::string ServiceData::GetLocalizationText(const std::string& key) {
    auto source = Source();
    return source ? source->GetLocalizationText(key) : key;
}

int ServiceData::GetRetentionDayCount() {
    auto source = Source();
    return source ? source->GetRetentionDayCount() : 0;
}

std::optional<std::string> ServiceData::GetServerConfig(const std::string& key) {
    auto source = Source();
    return source ? source->GetServerConfig(key) : std::nullopt;
}

}  // namespace KestinGame
