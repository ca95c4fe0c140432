/*
 * Answers the jigsaw game's data questions by forwarding them to two places: the static DataHelper
 * for built-in and dirty marks, configuration requests and sounds, and one shared
 * PicTextureDataSource for MD5 and path lookups. The class holds no state of its own.
 */
#include "game/jigsaw/data/PelkoFacadeData.h"

#include "data/manager/DataHelper.h"
#include "data/manager/PicTextureDataSource.h"

namespace KestinGame::Pelko {

using KavoFramWork::PicMD5Type;
using PelkoParade::QD::DataHelper;

namespace {

// Built on the first call and then shared by every PelkoFacadeData, so all texture lookups go to
// the same object.
PelkoParade::QD::PicTextureDataSource& Tables() {
    static PelkoParade::QD::PicTextureDataSource tables;
    return tables;
}

}  // namespace

bool PelkoFacadeData::IsBuiltinPicData(const std::string& picName) const {
    return DataHelper::IsBuiltinPicData(picName);
}

bool PelkoFacadeData::CheckDataInDirtyData(const std::string& picName) const {
    return DataHelper::CheckDataInDirtyData(picName);
}

void PelkoFacadeData::TryRemoveDirtyData(const std::string& picName) {
    DataHelper::TryRemoveDirtyData(picName);
}

bool PelkoFacadeData::CheckPicUpdate(const std::string& picName) const {
    return Tables().CheckPicUpdate(picName, PicMD5Type::Image_Jpic);
}

std::optional<std::string> PelkoFacadeData::GetNetPicMD5(const std::string& picName) const {
    return Tables().GetNetPicMD5(picName, PicMD5Type::Image_Jpic);
}

void PelkoFacadeData::OnPicUpdateSuccess(const std::string& picName, const KavoFramWork::Bytes& bytes) {
    // The MD5 kind must match the one in CheckPicUpdate and GetNetPicMD5, or the update would be
    // reported under a kind they don't ask for.
    Tables().OnPicUpdateSuccess(picName, PicMD5Type::Image_Jpic, bytes);
}

std::optional<std::string> PelkoFacadeData::GetPicTexturePath(const std::string& picName,
                                                              KavoFramWork::PicTextureType type) const {
    return Tables().GetPicTexturePath(picName, type, KavoFramWork::PicAspectType::Normal,
                                      KavoFramWork::PicSourceType::Default, false);
}

void PelkoFacadeData::RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                                ConfigCallback callback) {
    // Reduces the response code to a bool: only Success gives true, and the loaded arguments are
    // dropped. The lambda owns the callback, so it outlives this call; an empty one is skipped.
    DataHelper::RequestMultiPictureConfig(
        picNames,
        [callback = std::move(callback)](PelkoParade::QD::NetLoadResponseType code,
                                         const std::shared_ptr<KestinGame::FinishLoadPictureConfigArgs>&) {
            if (callback) {
                callback(code == PelkoParade::QD::NetLoadResponseType::Success);
            }
        });
}

void PelkoFacadeData::PlaySound2D(const std::string& soundName) {
    DataHelper::PlaySound2D(soundName);
}

}  // namespace KestinGame::Pelko
