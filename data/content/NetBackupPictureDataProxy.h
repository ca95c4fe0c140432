#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/content/BackupPictureSaveData.h"
#include "data/content/ContentDataProxy.h"
#include "data/manager/INetBackupPictureDataProxy.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

// The pictures asked for by name rather than met in a list (a picture about to be played whose
// address is missing, the picture behind a banner): every answered picture request is sorted by
// class id into gallery, daily or theme records and cached at once. Main thread only.
class NetBackupPictureDataProxy final : public ContentDataProxy, public INetBackupPictureDataProxy {
public:
    static constexpr const char* kCacheName = "__SpecifiedPictureConfigJsonKey";

    void Init() override;
    void Load() override;
    void WriteToFile() override;

    // Loading at once while a request of this proxy runs.
    void RequestMultiPictureConfig(const std::vector<std::string>& picNames, Callback onFinish) override;
    // The gallery record of the name, else the daily one, else the theme one.
    std::shared_ptr<const IPicData> GetPictureData(const std::string& picName) const override;

private:
    void OnFinishLoadPictureConfig(const std::shared_ptr<KestinGame::FinishLoadPictureConfigArgs>& args);
    template <class Picture>
    static std::shared_ptr<Picture> Find(const std::unordered_map<std::string, std::shared_ptr<Picture>>& map,
                                         const std::string& picName);

    BackupPictureSaveData m_picSaveData;
    std::unordered_map<std::string, std::shared_ptr<NormalPicture>> m_galleryPicDic;
    std::unordered_map<std::string, std::shared_ptr<DailyPicture>> m_dailyPicDic;
    std::unordered_map<std::string, std::shared_ptr<FeaturePicture>> m_featurePicDic;
    bool m_isLoading_MultiPicture = false;
    KavoFramWork::Subscription m_PictureSubscription;
};

}  // namespace PelkoParade::QD
