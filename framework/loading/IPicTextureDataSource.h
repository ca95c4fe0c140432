#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"
#include "framework/loading/PicAspectType.h"
#include "framework/loading/PicMD5Type.h"
#include "framework/loading/PicSourceType.h"
#include "framework/loading/PicTextureType.h"

namespace KavoFramWork {

// What the picture texture loader needs of the data layer: the picture records, the local and
// net MD5 tables and the picture texture paths. The data layer provides it.
class IPicTextureDataSource {
public:
    virtual ~IPicTextureDataSource() = default;

    // Whether a picture record of the id exists (gallery, daily, theme or backup picture).
    virtual bool HasGenericPicData(const std::string& picNameID) const = 0;
    // Whether the picture is built into the app.
    virtual bool IsBuiltinPicData(const std::string& picName) const = 0;

    // Whether the picture's file must be fetched again (false while the net table is not loaded).
    virtual bool CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const = 0;
    // Whether a UI image must be fetched again (false while the net table is not loaded).
    virtual bool CheckUiImageUpdate(const std::string& nameID) const = 0;
    // Whether the local table records that MD5 of the picture (it was downloaded before).
    virtual bool HasLocalPicMD5(const std::string& picNameID, PicMD5Type md5Type) const = 0;
    // The net table's MD5 of the picture in the table's own form; none when it has none.
    virtual std::optional<std::string> GetNetPicMD5(const std::string& picNameID,
                                                    PicMD5Type md5Type) const = 0;
    // The net table's MD5 of a UI image in the table's own form; none when it has none.
    virtual std::optional<std::string> GetNetUiImageMD5(const std::string& nameID) const = 0;
    // Records the MD5 of a downloaded picture file in the local table.
    virtual void OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type, const Bytes& bytes) = 0;
    // Records the MD5 of a downloaded UI image in the local table.
    virtual void OnUiImageUpdateSuccess(const std::string& nameID, const Bytes& bytes) = 0;

    // The file of a picture texture; none for a variant without a file.
    virtual std::optional<std::string> GetPicTexturePath(const std::string& picNameID, PicTextureType tType,
                                                         PicAspectType aType, PicSourceType sType,
                                                         bool isBundle) const = 0;
};

}  // namespace KavoFramWork
