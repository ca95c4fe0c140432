#pragma once

#include "framework/loading/IPicTextureDataSource.h"

namespace PelkoParade::QD {

// What the picture texture loader reads of the data layer: picture records through the data
// facade, the MD5 tables and the texture paths. Answers false or none without a data manager.
class PicTextureDataSource final : public KavoFramWork::IPicTextureDataSource {
public:
    using PicMD5Type = KavoFramWork::PicMD5Type;
    using Bytes = KavoFramWork::Bytes;

    bool HasGenericPicData(const std::string& picNameID) const override;
    bool IsBuiltinPicData(const std::string& picName) const override;
    bool CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const override;
    bool CheckUiImageUpdate(const std::string& nameID) const override;
    bool HasLocalPicMD5(const std::string& picNameID, PicMD5Type md5Type) const override;
    std::optional<std::string> GetNetPicMD5(const std::string& picNameID, PicMD5Type md5Type) const override;
    std::optional<std::string> GetNetUiImageMD5(const std::string& nameID) const override;
    void OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type, const Bytes& bytes) override;
    void OnUiImageUpdateSuccess(const std::string& nameID, const Bytes& bytes) override;
    std::optional<std::string> GetPicTexturePath(const std::string& picNameID,
                                                 KavoFramWork::PicTextureType tType,
                                                 KavoFramWork::PicAspectType aType,
                                                 KavoFramWork::PicSourceType sType,
                                                 bool isBundle) const override;
};

}  // namespace PelkoParade::QD
