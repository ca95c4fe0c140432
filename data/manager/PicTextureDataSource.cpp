/*
 * Answers the texture loader's questions by passing each to the picture lookup, the MD5 tables or
 * the path rules. It keeps no state and fetches the tables anew on each call, so it can outlive
 * the manager: the table queries then give false or no value, and the update reports do nothing.
 */
#include "data/manager/PicTextureDataSource.h"

#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "data/md5/MD5ConfigDataProxy.h"

namespace PelkoParade::QD {

namespace {

// Looks for an existing manager instead of making one, so a texture query cannot set off the
// building of the proxies. Null also when the manager has no such proxy registered.
MD5ConfigDataProxy* Tables() {
    DataManager* manager = DataManager::InstanceNotAutoCreate();
    return manager != nullptr ? manager->m_MD5ConfigDataProxy() : nullptr;
}

}  // namespace

bool PicTextureDataSource::HasGenericPicData(const std::string& picNameID) const {
    return DataHelper::GetGenericPicData(picNameID) != nullptr;
}

bool PicTextureDataSource::IsBuiltinPicData(const std::string& picName) const {
    return DataHelper::IsBuiltinPicData(picName);
}

bool PicTextureDataSource::CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const {
    MD5ConfigDataProxy* tables = Tables();
    // Until the tables are done the answer is false, meaning no update is known, so an unfinished
    // load does not mark a picture as outdated.
    return tables != nullptr && tables->IsDone() && tables->CheckPicUpdate(picNameID, md5Type);
}

bool PicTextureDataSource::CheckUiImageUpdate(const std::string& nameID) const {
    MD5ConfigDataProxy* tables = Tables();
    return tables != nullptr && tables->IsDone() && tables->CheckUiImageUpdate(nameID);
}

bool PicTextureDataSource::HasLocalPicMD5(const std::string& picNameID, PicMD5Type md5Type) const {
    MD5ConfigDataProxy* tables = Tables();
    // Unlike the update checks, this does not wait for IsDone; it answers from what the tables
    // hold at the time.
    return tables != nullptr && tables->HasLocalPicMD5(picNameID, md5Type);
}

std::optional<std::string> PicTextureDataSource::GetNetPicMD5(const std::string& picNameID,
                                                              PicMD5Type md5Type) const {
    MD5ConfigDataProxy* tables = Tables();
    return tables != nullptr ? tables->GetNetPicMD5(picNameID, md5Type) : std::nullopt;
}

std::optional<std::string> PicTextureDataSource::GetNetUiImageMD5(const std::string& nameID) const {
    MD5ConfigDataProxy* tables = Tables();
    return tables != nullptr ? tables->GetNetUiImageMD5(nameID) : std::nullopt;
}

void PicTextureDataSource::OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type,
                                              const Bytes& bytes) {
    if (MD5ConfigDataProxy* tables = Tables()) {
        // Passes the address of the caller's bytes, not a copy, so the buffer must stay in place
        // during the call.
        tables->OnPicUpdateSuccess(picNameID, md5Type, &bytes);
    }
}

void PicTextureDataSource::OnUiImageUpdateSuccess(const std::string& nameID, const Bytes& bytes) {
    if (MD5ConfigDataProxy* tables = Tables()) {
        tables->OnUiImageUpdateSuccess(nameID, &bytes);
    }
}

std::optional<std::string> PicTextureDataSource::GetPicTexturePath(const std::string& picNameID,
                                                                   KavoFramWork::PicTextureType tType,
                                                                   KavoFramWork::PicAspectType aType,
                                                                   KavoFramWork::PicSourceType sType,
                                                                   bool isBundle) const {
    // Needs neither the manager nor the tables, so paths can be had before the data is loaded.
    return PathDefine::GetPicTexturePath(picNameID, tType, aType, sType, isBundle);
}

}  // namespace PelkoParade::QD
