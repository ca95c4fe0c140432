#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/loading/IPicTextureDataSource.h"
#include "services/seams/IServiceData.h"
#include "services/seams/IServiceTips.h"

namespace ServicesTestSupport {

// The data facade as a test sets it.
class FakeServiceData final : public KestinGame::IServiceData {
public:
    int finishPicCount = 0;
    bool removeBannerAds = false;
    std::vector<std::string> watermarkRemoved;
    std::map<std::string, std::string> texts;
    int retentionDays = 0;
    std::map<std::string, std::string> serverConfig;

    int GetAllFinishPicCount() const override { return finishPicCount; }
    bool HasRemoveBannerAds() const override { return removeBannerAds; }
    bool IsPicRemoveWatermark(const std::string& picNameID) const override {
        return std::find(watermarkRemoved.begin(), watermarkRemoved.end(), picNameID) !=
               watermarkRemoved.end();
    }
    // A key without a text answers itself, which lets tests compare a shown tip with the key
    // constant when they set no texts.
    std::string GetLocalizationText(const std::string& key) const override {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : key;
    }
    int GetRetentionDayCount() const override { return retentionDays; }
    // A key that is not in the map gives no value, which differs from an empty text: the ad
    // checker's test relies on a missing table leaving the old one in place.
    std::optional<std::string> GetServerConfig(const std::string& key) const override {
        auto found = serverConfig.find(key);
        return found != serverConfig.end() ? std::optional(found->second) : std::nullopt;
    }
};

// The tip view: keeps every text shown with its seconds, and the second lines apart.
class FakeTips final : public KestinGame::IServiceTips {
public:
    // Entry i here and entry i of details come from the same call, so ShowTip must append to both,
    // even when the detail is empty.
    std::vector<std::pair<std::string, float>> shown;
    std::vector<std::string> details;

    void ShowTip(const std::string& text, const std::string& detail, float seconds) override {
        shown.emplace_back(text, seconds);
        details.push_back(detail);
    }
};

// Picture texture files in one folder: "<id>.<type number>" for every id and type.
class FakePictureSource final : public KavoFramWork::IPicTextureDataSource {
public:
    explicit FakePictureSource(std::string folder) : m_Folder(std::move(folder)) {}

    // The type goes into the name as its enum number, with no extension: value 2 for "pic_7" gives
    // "<folder>/pic_7.2".
    std::string PathOf(const std::string& picNameID, KavoFramWork::PicTextureType type) const {
        return m_Folder + "/" + picNameID + "." + std::to_string(static_cast<int>(type));
    }

    // True for any id without a look at the disk. Together with the answers below, each picture
    // counts as known, not built in and without an update or checksum to compare.
    bool HasGenericPicData(const std::string&) const override { return true; }
    bool IsBuiltinPicData(const std::string&) const override { return false; }
    bool CheckPicUpdate(const std::string&, KavoFramWork::PicMD5Type) const override { return false; }
    bool CheckUiImageUpdate(const std::string&) const override { return false; }
    bool HasLocalPicMD5(const std::string&, KavoFramWork::PicMD5Type) const override { return false; }
    std::optional<std::string> GetNetPicMD5(const std::string&, KavoFramWork::PicMD5Type) const override {
        return std::nullopt;
    }
    std::optional<std::string> GetNetUiImageMD5(const std::string&) const override { return std::nullopt; }
    void OnPicUpdateSuccess(const std::string&, KavoFramWork::PicMD5Type,
                            const KavoFramWork::Bytes&) override {}
    void OnUiImageUpdateSuccess(const std::string&, const KavoFramWork::Bytes&) override {}
    // Aspect, source and the flag are ignored, and the path is returned whether or not a file has
    // been written there.
    std::optional<std::string> GetPicTexturePath(const std::string& picNameID,
                                                 KavoFramWork::PicTextureType tType,
                                                 KavoFramWork::PicAspectType, KavoFramWork::PicSourceType,
                                                 bool) const override {
        return PathOf(picNameID, tType);
    }

private:
    std::string m_Folder;
};

}  // namespace ServicesTestSupport
