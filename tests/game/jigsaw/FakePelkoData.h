#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/loading/INetAssetUrlSource.h"
#include "game/jigsaw/data/IPelkoDataSource.h"

namespace JigsawTests {

// The data facade as the jigsaw game sees it: dirty marks, MD5 tables, derived image paths under
// a folder, a configuration request that answers at once (or is held until Answer), the CDN
// paths "pics/<id>.JPIC" of the pictures it knows, and the sounds asked for.
class FakePelkoData final : public KestinGame::Pelko::IPelkoDataSource,
                            public KavoFramWork::INetAssetUrlSource {
public:
    explicit FakePelkoData(std::string folder) : m_Folder(std::move(folder)) {}

    std::set<std::string> dirty;
    std::set<std::string> outdated;
    std::set<std::string> knownUrls;  // pictures with a file address
    std::map<std::string, std::string> netMD5;
    std::vector<std::string> recordedMD5;
    bool configSucceeds = true;
    bool holdConfig = false;
    int configRequests = 0;
    std::vector<std::string> sounds;

    bool IsBuiltinPicData(const std::string&) const override { return false; }
    bool CheckDataInDirtyData(const std::string& name) const override { return dirty.contains(name); }
    void TryRemoveDirtyData(const std::string& name) override { dirty.erase(name); }
    bool CheckPicUpdate(const std::string& name) const override { return outdated.contains(name); }
    std::optional<std::string> GetNetPicMD5(const std::string& name) const override {
        auto found = netMD5.find(name);
        return found != netMD5.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    void OnPicUpdateSuccess(const std::string& name, const KavoFramWork::Bytes&) override {
        recordedMD5.push_back(name);
        outdated.erase(name);
    }
    std::optional<std::string> GetPicTexturePath(const std::string& name,
                                                 KavoFramWork::PicTextureType type) const override {
        return m_Folder + "/PicTex/" + name + "_" + std::to_string(static_cast<int>(type)) + ".jpg";
    }
    void RequestMultiPictureConfig(const std::vector<std::string>& names, ConfigCallback callback) override {
        ++configRequests;
        m_Pending = std::move(callback);
        m_PendingNames = names;
        if (!holdConfig) {
            Answer();
        }
    }
    // Answers a held configuration request: the pictures become known when it succeeds.
    void Answer() {
        if (!m_Pending) {
            return;
        }
        if (configSucceeds) {
            knownUrls.insert(m_PendingNames.begin(), m_PendingNames.end());
        }
        ConfigCallback callback = std::move(m_Pending);
        m_Pending = nullptr;
        callback(configSucceeds);
    }
    void PlaySound2D(const std::string& name) override { sounds.push_back(name); }

    std::optional<std::string> GetUiImageUrl(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> GetThumbnailMediumUrl(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<std::string> GetBinUrl(const std::string& name) const override {
        return knownUrls.contains(name) ? std::optional<std::string>("pics/" + name + ".JPIC") : std::nullopt;
    }

private:
    std::string m_Folder;
    ConfigCallback m_Pending;
    std::vector<std::string> m_PendingNames;
};

}  // namespace JigsawTests
