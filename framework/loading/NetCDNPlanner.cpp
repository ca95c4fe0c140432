#include "framework/loading/NetCDNPlanner.h"

#include <algorithm>

#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/loading/NetLoadCallbackDefine.h"

namespace KavoFramWork {

void NetCDNPlanner::OnInit() {
    m_HasInited = true;
    KestinGame::GameResponse::Data::onSaveGameDataCheckPoint.Add(this,
                                                                 &NetCDNPlanner::OnSaveGameDataCheckPoint);
    NetLoadCallbackDefine::onNetLoadSuccess.Add(this, &NetCDNPlanner::OnNetLoadSuccess);
    NetLoadCallbackDefine::onNetLoadFailed.Add(this, &NetCDNPlanner::OnNetLoadFailed);
    LoadData();
}

void NetCDNPlanner::OnDestroy() {
    KestinGame::GameResponse::Data::onSaveGameDataCheckPoint.Remove(this,
                                                                    &NetCDNPlanner::OnSaveGameDataCheckPoint);
    NetLoadCallbackDefine::onNetLoadSuccess.Remove(this, &NetCDNPlanner::OnNetLoadSuccess);
    NetLoadCallbackDefine::onNetLoadFailed.Remove(this, &NetCDNPlanner::OnNetLoadFailed);
}

std::vector<NetCDNPlanner::CDNInfo> NetCDNPlanner::DefaultList() {
    return {CDNInfo{0, 50, 0.0f}, CDNInfo{1, 50, 0.0f}};
}

void NetCDNPlanner::LoadData() {
    m_CDNInfoList.reset();
    std::string text = GamePrefs::GetString(kSaveKey, "");
    if (!text.empty()) {
        if (auto list = JsonHelper::ToObject<std::vector<CDNInfo>>(text)) {
            m_CDNInfoList = std::move(*list);
        } else {
            Engine::Log::Warning("NetCDNPlanner: LoadData() the stored list does not parse");
        }
    }
    if (!m_CDNInfoList) {
        m_CDNInfoList = DefaultList();
    }
}

void NetCDNPlanner::SaveData() {
    if (!m_CDNInfoList) {
        return;
    }
    std::string text = JsonHelper::ToJson(*m_CDNInfoList);
    if (!text.empty()) {
        GamePrefs::SetString(kSaveKey, text);
    }
}

void NetCDNPlanner::OnSaveGameDataCheckPoint(const std::shared_ptr<KestinGame::SaveGameDataCheckPointArgs>&) {
    SaveData();
}

void NetCDNPlanner::AddCDNWeight(int cdnIndex, int addWeight) {
    if (!m_CDNInfoList) {
        return;
    }
    for (CDNInfo& info : *m_CDNInfoList) {
        int sum = info.index == cdnIndex ? info.weight + addWeight : info.weight - addWeight;
        info.weight = sum >= 100 ? 99 : (sum < 2 ? 1 : sum);
    }
}

void NetCDNPlanner::OnNetLoadSuccess(const NetLoadSuccessArgs& args) {
    if (!args.isUseCDN || args.loadTime == 0.0f || !m_CDNInfoList || m_CDNInfoList->size() < 2) {
        return;
    }
    auto& list = *m_CDNInfoList;
    auto found =
        std::find_if(list.begin(), list.end(), [&](const CDNInfo& i) { return i.index == args.cdnIndex; });
    if (found == list.end()) {
        return;
    }
    int position = static_cast<int>(found - list.begin());
    int neighbour = (position + 1) % static_cast<int>(list.size());
    float speed = static_cast<float>(args.loadByteCount) / args.loadTime;
    found->bytePerSecond_last = speed;
    float neighbourSpeed = list[neighbour].bytePerSecond_last;
    if (speed > neighbourSpeed) {
        AddCDNWeight(position, 1);
    } else if (speed < neighbourSpeed) {
        AddCDNWeight(neighbour, 1);
    }
}

void NetCDNPlanner::OnNetLoadFailed(const NetLoadFailedArgs& args) {
    if (!args.isUseCDN) {
        return;
    }
    if (args.type == NetLoadFailedArgs::FailedType::Timeout) {
        AddCDNWeight(args.cdnIndex, -2);
    } else if (args.type == NetLoadFailedArgs::FailedType::LoadFailed) {
        AddCDNWeight(args.cdnIndex, -3);
    }
}

}  // namespace KavoFramWork
