#include "game/jigsaw/data/PelkoDataHelper.h"

#include <algorithm>

#include "framework/core/tools/GameUtil.h"

namespace KestinGame::Pelko {

namespace {

std::weak_ptr<IPelkoDataSource>& Held() {
    static std::weak_ptr<IPelkoDataSource> source;
    return source;
}

}  // namespace

void PelkoDataHelper::SetDataSource(std::weak_ptr<IPelkoDataSource> source) {
    Held() = std::move(source);
}

std::shared_ptr<IPelkoDataSource> PelkoDataHelper::Source() {
    return Held().lock();
}

bool PelkoDataHelper::IsBuiltinPicData(const std::string& picName) {
    auto source = Source();
    return source && source->IsBuiltinPicData(picName);
}

bool PelkoDataHelper::CheckDataInDirtyData(const std::string& picName) {
    auto source = Source();
    return source && source->CheckDataInDirtyData(picName);
}

void PelkoDataHelper::TryRemoveDirtyData(const std::string& picName) {
    if (auto source = Source()) {
        source->TryRemoveDirtyData(picName);
    }
}

bool PelkoDataHelper::CheckPicUpdate(const std::string& picName) {
    auto source = Source();
    return source && source->CheckPicUpdate(picName);
}

std::optional<std::string> PelkoDataHelper::GetNetPicMD5(const std::string& picName) {
    auto source = Source();
    return source ? source->GetNetPicMD5(picName) : std::nullopt;
}

void PelkoDataHelper::OnPicUpdateSuccess(const std::string& picName, const KavoFramWork::Bytes& bytes) {
    if (auto source = Source()) {
        source->OnPicUpdateSuccess(picName, bytes);
    }
}

std::optional<std::string> PelkoDataHelper::GetPicTexturePath(const std::string& picName,
                                                              KavoFramWork::PicTextureType type) {
    auto source = Source();
    return source ? source->GetPicTexturePath(picName, type) : std::nullopt;
}

void PelkoDataHelper::RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                                IPelkoDataSource::ConfigCallback callback) {
    if (auto source = Source()) {
        source->RequestMultiPictureConfig(picNames, std::move(callback));
    } else if (callback) {
        callback(false, {});
    }
}

void PelkoDataHelper::PlaySound2D(const std::string& soundName) {
    if (auto source = Source(); source && !soundName.empty()) {
        source->PlaySound2D(soundName);
    }
}

float PelkoDataHelper::GetBannerHeight() {
    float canvasHeight = KavoFramWork::GameUtil::GetUICanvasSize().y;
    float adBanner = KavoFramWork::GameUtil::IsIPad() ? std::max(50.0f, 0.15f * canvasHeight)
                                                      : 0.0625f * canvasHeight + 30.0f;
    return std::max(110.0f, adBanner);
}

}  // namespace KestinGame::Pelko
