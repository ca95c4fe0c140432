/*
 * Answers the picture loader's questions about records, MD5 values, file paths and CDN paths from
 * plain sets and maps. A test fills the public members first and hands the object over as both
 * data source and URL source. An update check compares the local table with the net table, and a
 * reported success writes the local entry, so the next check for that id finds nothing to update.
 * It only names files and never opens them.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/core/crypto/MD5Helper.h"
#include "framework/loading/INetAssetUrlSource.h"
#include "framework/loading/IPicTextureDataSource.h"

namespace TestSupport {

// The data layer as the picture texture loader sees it: picture records, the local and net MD5
// tables (thumbnails and UI images) and picture texture files under one folder, and the CDN paths
// "cdn/thumbs/<id>.png" and "cdn/icons/<id>.png".
class PicTestSource final : public KavoFramWork::IPicTextureDataSource,
                            public KavoFramWork::INetAssetUrlSource {
public:
    using PicMD5Type = KavoFramWork::PicMD5Type;
    using PicTextureType = KavoFramWork::PicTextureType;

    // The folder comes without a slash at its end, as the paths add their own.
    explicit PicTestSource(std::string folder) : m_Folder(std::move(folder)) {}

    std::set<std::string> pictures;
    std::set<std::string> icons;
    // While false, no update is reported for any id, whatever the tables hold.
    bool netTableLoaded = true;
    std::map<std::string, std::string> netThumbMD5;
    std::map<std::string, std::string> localThumbMD5;
    std::map<std::string, std::string> netIconMD5;
    std::map<std::string, std::string> localIconMD5;

    bool HasGenericPicData(const std::string& id) const override { return pictures.contains(id); }
    bool IsBuiltinPicData(const std::string&) const override { return false; }
    // Thumbnails are the only pictures with tables here, so other types never need an update. The
    // set of pictures is not asked: an id without a local entry needs one even if no such picture
    // is listed.
    bool CheckPicUpdate(const std::string& id, PicMD5Type type) const override {
        return type == PicMD5Type::Icon_Medium && NeedsUpdate(id, localThumbMD5, netThumbMD5);
    }
    bool CheckUiImageUpdate(const std::string& id) const override {
        return NeedsUpdate(id, localIconMD5, netIconMD5);
    }
    bool HasLocalPicMD5(const std::string& id, PicMD5Type type) const override {
        return type == PicMD5Type::Icon_Medium && localThumbMD5.contains(id);
    }
    std::optional<std::string> GetNetPicMD5(const std::string& id, PicMD5Type type) const override {
        return type == PicMD5Type::Icon_Medium ? Find(netThumbMD5, id) : std::nullopt;
    }
    std::optional<std::string> GetNetUiImageMD5(const std::string& id) const override {
        return Find(netIconMD5, id);
    }
    // A success for any other type is ignored, in line with the check above.
    void OnPicUpdateSuccess(const std::string& id, PicMD5Type type,
                            const KavoFramWork::Bytes& bytes) override {
        if (type == PicMD5Type::Icon_Medium) {
            Record(localThumbMD5, netThumbMD5, id, bytes);
        }
    }
    void OnUiImageUpdateSuccess(const std::string& id, const KavoFramWork::Bytes& bytes) override {
        Record(localIconMD5, netIconMD5, id, bytes);
    }
    // Only the id and the type decide; aspect, source and the last flag are ignored. With folder
    // "d", id "p1" and Paint_High the result is "d/PicTex/p1_PH.png", whether or not that file
    // exists.
    std::optional<std::string> GetPicTexturePath(const std::string& id, PicTextureType type,
                                                 KavoFramWork::PicAspectType, KavoFramWork::PicSourceType,
                                                 bool) const override {
        switch (type) {
            case PicTextureType::NoPaint_Low:
                return m_Folder + "/PicTex/" + id + ".png";
            case PicTextureType::Paint_Low:
                return m_Folder + "/PicTex/" + id + "_PL.png";
            case PicTextureType::Paint_High:
                return m_Folder + "/PicTex/" + id + "_PH.png";
            case PicTextureType::Paint_Ori:
                return m_Folder + "/PicTex/" + id + "_ORI.png";
            case PicTextureType::NetImageIcon:
                return m_Folder + "/NetImageIcon/" + id + ".png";
            default:
                return std::nullopt;
        }
    }

    // An id that is not listed has no URL, which lets a test play the case of a missing record.
    std::optional<std::string> GetUiImageUrl(const std::string& id) const override {
        return icons.contains(id) ? std::optional<std::string>("cdn/icons/" + id + ".png") : std::nullopt;
    }
    std::optional<std::string> GetThumbnailMediumUrl(const std::string& id) const override {
        return pictures.contains(id) ? std::optional<std::string>("cdn/thumbs/" + id + ".png") : std::nullopt;
    }
    std::optional<std::string> GetBinUrl(const std::string&) const override { return std::nullopt; }

private:
    using Table = std::map<std::string, std::string>;

    static std::optional<std::string> Find(const Table& table, const std::string& id) {
        auto found = table.find(id);
        return found != table.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    // Without a local entry the answer is yes, even if the net table does not know the id. With
    // local "a", net "b" gives yes, while net "a" or no net entry gives no.
    bool NeedsUpdate(const std::string& id, const Table& local, const Table& net) const {
        // Comes first, so that a table not yet loaded is not mistaken for one without entries.
        if (id.empty() || !netTableLoaded) {
            return false;
        }
        auto mine = local.find(id);
        if (mine == local.end()) {
            return true;
        }
        auto theirs = net.find(id);
        return theirs != net.end() && theirs->second != mine->second;
    }
    // Prefers the MD5 of the net table to that of the bytes, so the two tables agree afterwards
    // even if the bytes differ from what the table says.
    static void Record(Table& local, const Table& net, const std::string& id,
                       const KavoFramWork::Bytes& bytes) {
        std::optional<std::string> md5 = Find(net, id);
        // Without a net entry the MD5 is worked out from the bytes; if that gives no value either,
        // the local table stays as it was.
        if (!md5) {
            md5 = KavoFramWork::MD5Helper::ComputeMD5FromBytes(bytes);
        }
        if (md5) {
            local[id] = *md5;
        }
    }

    std::string m_Folder;
};

}  // namespace TestSupport
