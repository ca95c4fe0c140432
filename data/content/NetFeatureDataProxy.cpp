#include "data/content/NetFeatureDataProxy.h"

#include <algorithm>

#include "data/content/ContentCache.h"
#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "data/net/NetHelper.h"
#include "data/net/TempData_FeatureConfig.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/SaveFile.h"

namespace PelkoParade::QD {

using KavoFramWork::SaveFile;
using KestinGame::GameResponse;

void NetFeatureDataProxy::Init() {
    ContentDataProxy::Init();
    m_ListSubscription = GameResponse::NetLoad::onFinishLoadFeatureConfig.Subscribe(
        WhileAlive([this](const auto& args) { OnFinishLoadFeatureConfig(args); }));
    m_TargetSubscription = GameResponse::NetLoad::onFinishLoadTargetFeatureConfig.Subscribe(
        WhileAlive([this](const auto& args) { OnFinishLoadTargetFeatureConfig(args); }));
}

void NetFeatureDataProxy::Load() {
    auto list = ContentCache::ReadEncrypted<NetFeatureDataInfo>(
        PathDefine::GetNewConfigSavePath(kListCacheName), SaveFile::FrameworkKey());
    m_localDataInfo = list ? std::move(*list) : NetFeatureDataInfo();
    if (list) {
        m_localDataInfo.DoCheck();
        for (const std::shared_ptr<NetFeatureConfig>& config : m_localDataInfo.configList) {
            if (config && !config->featureId.empty()) {
                m_featureConfigDic.try_emplace(config->featureId, config);
            }
        }
    }
    auto pictures = ContentCache::ReadEncrypted<NetFeaturePictureSaveData>(
        PathDefine::GetNetPicConfigSavePath(kPictureCacheName), SaveFile::FrameworkKey());
    m_picSaveData = pictures ? std::move(*pictures) : NetFeaturePictureSaveData();
    if (pictures) {
        m_picSaveData.DoCheck();
        m_picDic.clear();
        for (const std::shared_ptr<FeaturePicture>& picture : m_picSaveData.picList) {
            if (picture) {
                m_picDic.try_emplace(picture->GetPicNameID(), picture);
            }
        }
    }
    m_isDone = true;
}

void NetFeatureDataProxy::WriteToFile() {
    if (!m_localDataInfo.configList.empty()) {
        ContentCache::WriteEncrypted(PathDefine::GetNewConfigSavePath(kListCacheName), m_localDataInfo,
                                     SaveFile::FrameworkKey());
    }
    ContentCache::WriteEncrypted(PathDefine::GetNetPicConfigSavePath(kPictureCacheName), m_picSaveData,
                                 SaveFile::FrameworkKey());
}

void NetFeatureDataProxy::LoadFeatureConfigDataByPullDown(Callback onFinish) {
    RequestPage(0, LoadType::RefreshAll, std::move(onFinish));
}

void NetFeatureDataProxy::LoadFeatureConfigDataByScrollUp(Callback onFinish) {
    RequestPage(static_cast<int>(m_localDataInfo.featureIdList.size()), LoadType::Add, std::move(onFinish));
}

void NetFeatureDataProxy::RequestPage(int offset, LoadType loadType, Callback onFinish) {
    if (m_isLoading || m_isEnd) {
        onFinish(m_isLoading ? NetLoadResponseType::Loading : NetLoadResponseType::DataIsEnd);
        return;
    }
    m_isLoading = true;
    NetHelper::RequestFeatureConfig(offset, loadType, WhileAlive([this, onFinish](NetLoadResponseType code) {
                                        m_isLoading = false;
                                        onFinish(code);
                                    }));
}

void NetFeatureDataProxy::RequestTargetFeatureConfig(const std::string& featureId, Callback onFinish) {
    NetHelper::RequestTargetFeatureConfig(featureId, std::move(onFinish));
}

void NetFeatureDataProxy::OnFinishLoadFeatureConfig(
    const std::shared_ptr<KestinGame::FinishLoadFeatureConfigArgs>& args) {
    if (!args) {
        return;
    }
    m_isEnd = args->isEnd;
    if (args->loadType == LoadType::RefreshAll) {
        m_localDataInfo.featureIdList.clear();
        m_isNeedRequestData = false;
    }
    for (const std::shared_ptr<TempData_FeatureConfig>& reply : args->featureList) {
        if (std::shared_ptr<const NetFeatureConfig> stored = Set_TempData_FeatureConfig(*reply)) {
            m_localDataInfo.featureIdList.push_back(stored->featureId);
        }
    }
    GameResponse::Data::onFeatureConfigChanged.Invoke(
        std::make_shared<KestinGame::FeatureConfigChangedArgs>());
}

void NetFeatureDataProxy::OnFinishLoadTargetFeatureConfig(
    const std::shared_ptr<KestinGame::FinishLoadTargetFeatureConfigArgs>& args) {
    if (args && args->featureConfig) {
        Set_TempData_FeatureConfig(*args->featureConfig);
        GameResponse::Data::onFeatureConfigChanged.Invoke(
            std::make_shared<KestinGame::FeatureConfigChangedArgs>());
    }
}

std::shared_ptr<const NetFeatureConfig> NetFeatureDataProxy::Set_TempData_FeatureConfig(
    const TempData_FeatureConfig& config) {
    if (config.featureId.empty()) {
        Engine::Log::Warning("Set_TempData_FeatureConfig, featureId is null");
        return nullptr;
    }
    std::shared_ptr<NetFeatureConfig>& stored = m_featureConfigDic[config.featureId];
    if (!stored) {
        stored = std::make_shared<NetFeatureConfig>();
        m_localDataInfo.configList.push_back(stored);
    }
    Fill(*stored, config);
    return stored;
}

void NetFeatureDataProxy::Fill(NetFeatureConfig& config, const TempData_FeatureConfig& reply) {
    config.featureId = reply.featureId;
    config.title = reply.titleKey;
    config.listPic = reply.listPic;
    config.detailPic = reply.detailPic;
    config.unlockDate = reply.unlockDate;
    config.unlockType = reply.unlockType;
    config.unlockNum = reply.unlockNum;
    config.picList.clear();
    for (const std::shared_ptr<TempData_FeaturePicture>& picture : reply.pics) {
        if (picture->picName.empty()) {
            Engine::Log::Warning("NetFeatureDataProxy => __AddFeatureConfig, picName is null");
            continue;
        }
        std::shared_ptr<FeaturePicture>& stored = m_picDic[picture->picName];
        if (!stored) {
            stored = std::make_shared<FeaturePicture>();
            m_picSaveData.picList.push_back(stored);
        }
        stored->Copy(*picture);
        config.picList.push_back(picture->picName);
    }
}

std::shared_ptr<const IPicData> NetFeatureDataProxy::GetPicture(const std::string& picName) const {
    auto found = m_picDic.find(picName);
    return found != m_picDic.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<const NetFeatureConfig>> NetFeatureDataProxy::GetFeatureConfigList() const {
    std::vector<std::shared_ptr<const NetFeatureConfig>> list;
    for (const std::string& featureId : m_localDataInfo.featureIdList) {
        if (std::shared_ptr<const NetFeatureConfig> config = GetFeatureConfig(featureId)) {
            list.push_back(std::move(config));
        }
    }
    return list;
}

std::vector<std::shared_ptr<const NetFeatureConfig>> NetFeatureDataProxy::GetFeaturesOfPicture(
    const std::string& picName) const {
    std::vector<std::shared_ptr<const NetFeatureConfig>> themes;
    for (const auto& [featureId, config] : m_featureConfigDic) {
        if (config &&
            std::find(config->picList.begin(), config->picList.end(), picName) != config->picList.end()) {
            themes.push_back(config);
        }
    }
    return themes;
}

std::shared_ptr<const NetFeatureConfig> NetFeatureDataProxy::GetFeatureConfig(
    const std::string& featureId) const {
    auto found = m_featureConfigDic.find(featureId);
    return found != m_featureConfigDic.end() ? found->second : nullptr;
}

bool NetFeatureDataProxy::IsFeatureAllFinished(const std::string& featureId, bool check) const {
    return IsFeatureAllFinished(GetFeatureConfig(featureId).get(), check);
}

bool NetFeatureDataProxy::IsFeatureAllFinished(const NetFeatureConfig* config, bool) const {
    return config != nullptr &&
           std::all_of(config->picList.begin(), config->picList.end(),
                       [](const std::string& name) { return DataHelper::PicIsFinish(name); });
}

std::pair<int, int> NetFeatureDataProxy::GetFeatureFinishProgress(const NetFeatureConfig* config,
                                                                  bool) const {
    if (config == nullptr) {
        return {0, 0};
    }
    auto finished = std::count_if(config->picList.begin(), config->picList.end(),
                                  [](const std::string& name) { return DataHelper::PicIsFinish(name); });
    return {static_cast<int>(finished), static_cast<int>(config->picList.size())};
}

}  // namespace PelkoParade::QD
