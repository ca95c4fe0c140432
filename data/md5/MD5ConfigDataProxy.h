#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/md5/ConfigMD5Info.h"
#include "data/picture/TempData_GalleryPicture.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/loading/PicMD5Type.h"

namespace PelkoParade::QD {

// The two MD5 tables that decide whether a cached picture file, thumbnail or UI image must be
// downloaded again: the net table holds the values content replies announced in this run (never
// saved), the local table the values of the copies on the device (saved as "MD5ConfigData").
// Two MD5 texts are equal when they name one digest, whichever of the hex and Base64 forms each
// is in. Main thread only.
class MD5ConfigDataProxy : public KavoFramWork::BaseDataProxy {
public:
    using PicMD5Type = KavoFramWork::PicMD5Type;
    using Bytes = KavoFramWork::Bytes;

    MD5ConfigDataProxy();

    void Load() override;

    // Must the picture's file be downloaded again: yes for a file never recorded, no while the net
    // table has no entry, else whether the recorded value differs from the net one.
    bool CheckPicUpdate(const std::string& picNameID, PicMD5Type type) const;
    // Records a finished download: the net value when there is one, else the lower-case hex MD5
    // of the bytes (nothing without bytes).
    void OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type type, const Bytes* bytes);
    // The same for a UI image.
    bool CheckUiImageUpdate(const std::string& nameID) const;
    void OnUiImageUpdateSuccess(const std::string& nameID, const Bytes* bytes);
    // The net entry of a reply picture: both values, empty ones included.
    void AddOrModifyPicMd5(const TempData_GalleryPicture& picture);
    // The net entry of a UI image (not for an empty name or MD5, logged).
    void AddOrModifyUiImageMd5(const std::string& nameID, const std::string& md5);
    // The local entry of a built-in UI image: added when missing, replaced only with coverOld.
    void OnBuiltInUiImageMd5Changed(const std::string& nameID, const std::string& md5, bool coverOld);

    // What the texture loader reads of the tables: whether a local value of the picture is
    // recorded, and the net values in the table's own form (none without one).
    bool HasLocalPicMD5(const std::string& picNameID, PicMD5Type type) const;
    std::optional<std::string> GetNetPicMD5(const std::string& picNameID, PicMD5Type type) const;
    std::optional<std::string> GetNetUiImageMD5(const std::string& nameID) const;

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return m_ConfigMD5Info_local.get(); }

private:
    static const std::string* ValueOf(const PicMD5& entry, PicMD5Type type);
    static std::string* ValueOf(PicMD5& entry, PicMD5Type type);
    static void WriteUiImage(ConfigMD5Info& table, const std::string& nameID, const std::string& md5);

    std::unique_ptr<ConfigMD5Info> m_ConfigMD5Info_local;
    std::unique_ptr<ConfigMD5Info> m_ConfigMD5Info_net;
};

}  // namespace PelkoParade::QD
