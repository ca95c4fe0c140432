#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/content/ContentDataProxy.h"
#include "data/content/NetFeatureDataInfo.h"
#include "data/content/NetFeaturePictureSaveData.h"
#include "data/manager/INetFeatureDataProxy.h"
#include "data/manager/NetLoadResponseType.h"
#include "framework/core/events/FinishLoadFeatureConfigArgs.h"
#include "framework/core/events/FinishLoadTargetFeatureConfigArgs.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

// The themes: the paged theme list, single themes asked for by id, the themes that gallery
// cards bring, every theme picture, and two encrypted caches. Main thread only.
class NetFeatureDataProxy final : public ContentDataProxy, public INetFeatureDataProxy {
public:
    using Callback = std::function<void(NetLoadResponseType)>;

    static constexpr const char* kListCacheName = "drt";
    static constexpr const char* kPictureCacheName = "irt";

    void Init() override;
    void Load() override;
    // Writes the theme cache (when it holds themes) and the picture cache.
    void WriteToFile() override;

    // The first page of the theme list; DataIsEnd once the list has ended.
    void LoadFeatureConfigDataByPullDown(Callback onFinish);
    // The page after the themes listed.
    void LoadFeatureConfigDataByScrollUp(Callback onFinish);
    // One theme by id; not counted as a list page.
    void RequestTargetFeatureConfig(const std::string& featureId, Callback onFinish);
    bool IsLoading() const { return m_isLoading; }
    bool IsEnd() const { return m_isEnd; }
    bool IsNeedRequestData() const { return m_isNeedRequestData; }

    std::shared_ptr<const NetFeatureConfig> Set_TempData_FeatureConfig(
        const TempData_FeatureConfig& config) override;
    std::shared_ptr<const IPicData> GetPicture(const std::string& picName) const override;
    std::vector<std::shared_ptr<const NetFeatureConfig>> GetFeatureConfigList() const override;
    std::vector<std::shared_ptr<const NetFeatureConfig>> GetFeaturesOfPicture(
        const std::string& picName) const override;
    std::shared_ptr<const NetFeatureConfig> GetFeatureConfig(const std::string& featureId) const override;
    bool IsFeatureAllFinished(const std::string& featureId, bool check) const override;
    bool IsFeatureAllFinished(const NetFeatureConfig* config, bool check) const override;
    std::pair<int, int> GetFeatureFinishProgress(const NetFeatureConfig* config, bool check) const override;

private:
    void RequestPage(int offset, LoadType loadType, Callback onFinish);
    void OnFinishLoadFeatureConfig(const std::shared_ptr<KestinGame::FinishLoadFeatureConfigArgs>& args);
    void OnFinishLoadTargetFeatureConfig(
        const std::shared_ptr<KestinGame::FinishLoadTargetFeatureConfigArgs>& args);
    void Fill(NetFeatureConfig& config, const TempData_FeatureConfig& reply);

    NetFeatureDataInfo m_localDataInfo;
    NetFeaturePictureSaveData m_picSaveData;
    std::unordered_map<std::string, std::shared_ptr<NetFeatureConfig>> m_featureConfigDic;
    std::unordered_map<std::string, std::shared_ptr<FeaturePicture>> m_picDic;
    bool m_isLoading = false;
    bool m_isEnd = false;
    bool m_isNeedRequestData = true;
    KavoFramWork::Subscription m_ListSubscription;
    KavoFramWork::Subscription m_TargetSubscription;
};

}  // namespace PelkoParade::QD
