/*
 * Gives the jigsaw code static access to picture data, sounds and the finish reward. Data and
 * sound calls fetch the current source through Source() and forward to it, while banner height and
 * rewards go straight to DataHelper. The reward takes two calls: GrantFinishReward adds the gems
 * and returns the amount, which ShowFinishReward then displays.
 */
#include "game/jigsaw/data/PelkoDataHelper.h"

#include "data/manager/DataHelper.h"
#include "game/jigsaw/data/PelkoFacadeData.h"

namespace KestinGame::Pelko {

namespace {

// Function-local, so the holder exists at its first use whatever the order of static
// initialisation. It is weak: whoever sets a source must keep it alive.
std::weak_ptr<IPelkoDataSource>& Held() {
    static std::weak_ptr<IPelkoDataSource> source;
    return source;
}

}  // namespace

void PelkoDataHelper::SetDataSource(std::weak_ptr<IPelkoDataSource> source) {
    Held() = std::move(source);
}

// A source that was set wins while it lives. Once it is gone, or if none was set, calls fall back
// to one shared facade, built at the first need and kept from then on.
std::shared_ptr<IPelkoDataSource> PelkoDataHelper::Source() {
    if (std::shared_ptr<IPelkoDataSource> set = Held().lock()) {
        return set;
    }
    static const auto facade = std::make_shared<PelkoFacadeData>();
    return facade;
}

bool PelkoDataHelper::IsBuiltinPicData(const std::string& picName) {
    // The local shared pointer keeps the source alive until the call returns, even if its owner
    // lets go of it meanwhile.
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
        callback(false);
    }
}

void PelkoDataHelper::PlaySound2D(const std::string& soundName) {
    // An empty sound name is dropped here, so callers can pass an unset name without a test.
    if (auto source = Source(); source && !soundName.empty()) {
        source->PlaySound2D(soundName);
    }
}

float PelkoDataHelper::GetBannerHeight() {
    return PelkoParade::QD::DataHelper::GetBannerHeight();
}

int PelkoDataHelper::GrantFinishReward(int mapSizeType) {
    using PelkoParade::QD::DataHelper;
    const int gems = DataHelper::GetRewardCountBySizeType(mapSizeType);
    // The amount is tested first, so a size without a reward never reaches the prop count. The
    // gems are added now and their display is left for later.
    bool granted =
        gems > 0 && DataHelper::AddPropCountShownLater(KestinGame::PropType::Gem, gems,
                                                       PelkoParade::QD::PropChangedReason::FinishLevel);
    // Returns what was really added: a reward of 5 that is refused gives 0, and ShowFinishReward
    // then shows nothing.
    return granted ? gems : 0;
}

// Display only, so pass it the result of GrantFinishReward and not the amount looked up for the
// size.
void PelkoDataHelper::ShowFinishReward(int gems) {
    if (gems > 0) {
        PelkoParade::QD::DataHelper::ShowPropReward(KestinGame::PropType::Gem, gems,
                                                    PelkoParade::QD::PropChangedReason::FinishLevel);
    }
}

}  // namespace KestinGame::Pelko
