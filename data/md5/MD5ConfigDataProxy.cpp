/*
 * Decides on downloads by comparing two tables of one shape. Replies fill the net table through
 * the AddOrModify methods, the Check methods compare it with the local table, and the Success
 * methods then copy the net value into the local one, so the next check finds them equal. Load
 * replaces the local table only; the net table starts empty and needs no Organize, since its
 * entries are added through GetOrAdd, which indexes them.
 */
#include "data/md5/MD5ConfigDataProxy.h"

#include "data/md5/MD5Text.h"
#include "engine/log/Log.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/crypto/StringHelper.h"

namespace PelkoParade::QD {

MD5ConfigDataProxy::MD5ConfigDataProxy()
    : m_ConfigMD5Info_local(std::make_unique<ConfigMD5Info>()),
      m_ConfigMD5Info_net(std::make_unique<ConfigMD5Info>()) {}

std::string MD5ConfigDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("MD5ConfigData");
}

// A missing or unreadable save gives an empty table, so the local pointer is not null afterwards.
// Organize comes after the version check so that the maps describe the lists as they stand when
// loading ends.
void MD5ConfigDataProxy::Load() {
    m_ConfigMD5Info_local = ReadSaveFile<ConfigMD5Info>();
    if (!m_ConfigMD5Info_local) {
        m_ConfigMD5Info_local = std::make_unique<ConfigMD5Info>();
    }
    CheckDataVersion();
    m_ConfigMD5Info_local->Organize();
    m_isDone = true;
}

// Picks the field of the entry that belongs to the type. A type outside the two cases gives null,
// which the read paths test for.
const std::string* MD5ConfigDataProxy::ValueOf(const PicMD5& entry, PicMD5Type type) {
    switch (type) {
        case PicMD5Type::Image_Jpic:
            return &entry.md5_JpicBin;
        case PicMD5Type::Icon_Medium:
            return &entry.md5_thumbnailMedium;
    }
    return nullptr;
}

// The const_cast only takes off the const added for this call, as the entry came in as non-const.
std::string* MD5ConfigDataProxy::ValueOf(PicMD5& entry, PicMD5Type type) {
    return const_cast<std::string*>(ValueOf(static_cast<const PicMD5&>(entry), type));
}

// A picture without a local entry is due even when the net table does not know it. An entry may
// hold only one of its two values: after a thumbnail download alone md5_JpicBin is empty, so a net
// value for the data file differs from it and the answer is true.
bool MD5ConfigDataProxy::CheckPicUpdate(const std::string& picNameID, PicMD5Type type) const {
    if (picNameID.empty()) {
        return false;
    }
    const PicMD5* local = m_ConfigMD5Info_local->FindPic(picNameID);
    if (local == nullptr) {
        return true;
    }
    const PicMD5* net = m_ConfigMD5Info_net->FindPic(picNameID);
    if (net == nullptr) {
        return false;
    }
    const std::string* localValue = ValueOf(*local, type);
    const std::string* netValue = ValueOf(*net, type);
    return localValue != nullptr && netValue != nullptr && !MD5Text::SameDigest(*localValue, *netValue);
}

void MD5ConfigDataProxy::OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type type,
                                            const Bytes* bytes) {
    // The type test has to come first, because the ValueOf results below are dereferenced without
    // a null test.
    if (picNameID.empty() || (type != PicMD5Type::Image_Jpic && type != PicMD5Type::Icon_Medium)) {
        return;
    }
    std::string value;
    // The announced value is preferred to a computed one and is stored in the form in which the
    // server gave it, hex or Base64.
    if (const PicMD5* net = m_ConfigMD5Info_net->FindPic(picNameID)) {
        value = *ValueOf(*net, type);
    } else if (bytes != nullptr) {
        value = KavoFramWork::MD5Helper::ComputeMD5FromBytes(*bytes).value_or("");
        // An MD5 that could not be computed arrives here as an empty text. Returning before
        // GetOrAddPic avoids an entry without a value, which would stop CheckPicUpdate from
        // answering true for an unrecorded picture.
        if (value.empty()) {
            return;
        }
    } else {
        return;
    }
    *ValueOf(m_ConfigMD5Info_local->GetOrAddPic(picNameID), type) = value;
}

bool MD5ConfigDataProxy::CheckUiImageUpdate(const std::string& nameID) const {
    if (nameID.empty()) {
        return false;
    }
    const UiImageMD5* local = m_ConfigMD5Info_local->FindUiImage(nameID);
    if (local == nullptr) {
        return true;
    }
    const UiImageMD5* net = m_ConfigMD5Info_net->FindUiImage(nameID);
    return net != nullptr && !MD5Text::SameDigest(local->md5, net->md5);
}

void MD5ConfigDataProxy::OnUiImageUpdateSuccess(const std::string& nameID, const Bytes* bytes) {
    if (nameID.empty()) {
        return;
    }
    // Net entries are written through WriteUiImage alone, so the value copied here is not empty.
    if (const UiImageMD5* net = m_ConfigMD5Info_net->FindUiImage(nameID)) {
        WriteUiImage(*m_ConfigMD5Info_local, nameID, net->md5);
    } else if (bytes != nullptr) {
        std::string md5 = KavoFramWork::MD5Helper::ComputeMD5FromBytes(*bytes).value_or("");
        if (!md5.empty()) {
            WriteUiImage(*m_ConfigMD5Info_local, nameID, md5);
        }
    }
}

// Both values are replaced together, so an empty MD5 in a newer reply erases the earlier one and
// GetNetPicMD5 then answers none for that type.
void MD5ConfigDataProxy::AddOrModifyPicMd5(const TempData_GalleryPicture& picture) {
    if (picture.picName.empty()) {
        return;
    }
    PicMD5& entry = m_ConfigMD5Info_net->GetOrAddPic(picture.picName);
    entry.md5_JpicBin = picture.picJpicBin.md5;
    entry.md5_thumbnailMedium = picture.picThumbnailMedium.md5;
}

void MD5ConfigDataProxy::AddOrModifyUiImageMd5(const std::string& nameID, const std::string& md5) {
    WriteUiImage(*m_ConfigMD5Info_net, nameID, md5);
}

void MD5ConfigDataProxy::OnBuiltInUiImageMd5Changed(const std::string& nameID, const std::string& md5,
                                                    bool coverOld) {
    // Without coverOld a value recorded by an earlier download survives; the built-in one only
    // fills a gap.
    if (m_ConfigMD5Info_local->FindUiImage(nameID) == nullptr || coverOld) {
        WriteUiImage(*m_ConfigMD5Info_local, nameID, md5);
    }
}

// An entry alone is not enough, since it may have been created for the other type and be empty for
// this one.
bool MD5ConfigDataProxy::HasLocalPicMD5(const std::string& picNameID, PicMD5Type type) const {
    const PicMD5* local = m_ConfigMD5Info_local->FindPic(picNameID);
    const std::string* value = local != nullptr ? ValueOf(*local, type) : nullptr;
    return value != nullptr && !value->empty();
}

std::optional<std::string> MD5ConfigDataProxy::GetNetPicMD5(const std::string& picNameID,
                                                            PicMD5Type type) const {
    const PicMD5* net = m_ConfigMD5Info_net->FindPic(picNameID);
    const std::string* value = net != nullptr ? ValueOf(*net, type) : nullptr;
    return value != nullptr && !value->empty() ? std::optional<std::string>(*value) : std::nullopt;
}

std::optional<std::string> MD5ConfigDataProxy::GetNetUiImageMD5(const std::string& nameID) const {
    const UiImageMD5* net = m_ConfigMD5Info_net->FindUiImage(nameID);
    return net != nullptr && !net->md5.empty() ? std::optional<std::string>(net->md5) : std::nullopt;
}

// Shared by both tables. The checks run before GetOrAddUiImage, so a refused call neither adds an
// entry nor changes an old value.
void MD5ConfigDataProxy::WriteUiImage(ConfigMD5Info& table, const std::string& nameID,
                                      const std::string& md5) {
    if (nameID.empty()) {
        Engine::Log::Error("添加或修改图片资源信息出错，nameID is null");
        return;
    }
    if (md5.empty()) {
        Engine::Log::Error("添加或修改图片资源信息出错，md5 IsNullOrEmpty");
        return;
    }
    table.GetOrAddUiImage(nameID).md5 = md5;
}

}  // namespace PelkoParade::QD
