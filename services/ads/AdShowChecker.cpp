/*
 * Keeps two counts of finished pictures, moved by game events, and derives two things from them:
 * whether an interstitial may show, and the cool-down written to the shared cool-down control.
 * Each event handler changes its count or settings first and then calls Refresh, which looks up
 * the table row for the real count. Data initialisation loads both counts, and later completions
 * and deletions step them from there.
 */
#include "services/ads/AdShowChecker.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "services/TextParts.h"
#include "services/ads/AdCooldownControl.h"
#include "services/ads/AdManager.h"
#include "services/seams/JigsawServiceEvents.h"
#include "services/seams/ServiceData.h"

namespace KestinGame {

void AdShowChecker::OnInit() {
    m_Subscriptions.push_back(GameResponse::Common::onDataInitFinish.Subscribe(
        this, [this](const std::shared_ptr<DataInitFinishArgs>&) { OnDataInitFinish(); }));
    m_Subscriptions.push_back(
        JigsawServiceEvents::onJigsawPreCompleted.Subscribe(this, [this] { OnPreCompleted(); }));
    m_Subscriptions.push_back(GameResponse::Common::onRefreshNetGlobalConfig.Subscribe(
        this, [this](const std::shared_ptr<RefreshNetGlobalConfigArgs>&) { OnGroupConfigRefreshed(); }));
    m_Subscriptions.push_back(GameResponse::Data::onDeletePicture.Subscribe(
        this, [this](const std::shared_ptr<DeletePictureArgs>&) { OnPictureDeleted(); }));
}

bool AdShowChecker::AllowShowInterstitialAD() const {
    // A missing config value compares unequal to "B", so the threshold below then decides alone.
    const bool secondDayGroup = ServiceData::GetServerConfig("test_inter_start_2nd_day") == "B" &&
                                ServiceData::GetRetentionDayCount() > 1;
    return secondDayGroup || m_CurrentFinishPicCount >= m_inter_start;
}

bool AdShowChecker::AllowShowBackFrontInterstitialAD() const {
    // A positive threshold has to be passed, not just reached: 3 allows from the fourth picture
    // on, while 0 or below allows at once.
    return m_backfront_inter_start <= 0 || m_backfront_inter_start < m_CurrentFinishPicCount;
}

void AdShowChecker::OnDataInitFinish() {
    m_CurrentFinishPicCount = ServiceData::GetAllFinishPicCount();
    m_RealCurrentFinishPicCount = m_CurrentFinishPicCount;
    Refresh();
}

void AdShowChecker::OnPreCompleted() {
    ++m_CurrentFinishPicCount;
    ++m_RealCurrentFinishPicCount;
    Refresh();
}

void AdShowChecker::OnPictureDeleted() {
    // Only the real count drops, so a deletion can move the cool-down back to an earlier row but
    // does not close AllowShowInterstitialAD again.
    --m_RealCurrentFinishPicCount;
    Refresh();
}

void AdShowChecker::OnGroupConfigRefreshed() {
    if (auto text = ServiceData::GetServerConfig("set_puz_count_ad_show")) {
        m_inter_start = TextParts::ParseInt(*text).value_or(m_inter_start);
    }
    if (AdCooldownControl* cooldowns = AdManager::cooldownControl()) {
        // This baseline has to come before Refresh, which overwrites it when the table yields a
        // positive cool-down; otherwise 60 s stays in force.
        cooldowns->cooldownTime_InterstitialAD = kConfigCooldownSeconds;
    }
    ParseInterstitialConfig(ServiceData::GetServerConfig("set_ad_cd_time"));
    Refresh();
}

void AdShowChecker::ParseInterstitialConfig(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return;
    }
    std::vector<std::string> rows = TextParts::SplitDroppingEmpty(*text, '|');
    if (rows.empty()) {
        return;
    }
    // Past this point the old rows are gone. A row without exactly two pieces is dropped, and a
    // piece that is no number counts as 0.
    m_interstitialADConfigList.clear();
    for (const std::string& row : rows) {
        std::vector<std::string> pieces = TextParts::SplitDroppingEmpty(row, ',');
        if (pieces.size() != 2) {
            continue;
        }
        const int day = TextParts::ParseInt(pieces[0]).value_or(0);
        const int cooldown = TextParts::ParseInt(pieces[1]).value_or(0);
        if (day >= 0 && cooldown >= 0) {
            m_interstitialADConfigList.push_back(InterstitialADConfig{day, cooldown});
        }
    }
}

int AdShowChecker::LookupCooldown(int count) const {
    // Rows keep the order of the text, so thresholds have to ascend there. With 0,90|5,60|20,30 a
    // count of 7 skips 20, stops at 5 and gives 60.
    for (auto row = m_interstitialADConfigList.rbegin(); row != m_interstitialADConfigList.rend(); ++row) {
        if (row->day <= count) {
            return row->cooldownTime;
        }
    }
    return m_interstitialADConfigList.empty() ? -1 : m_interstitialADConfigList.front().cooldownTime;
}

void AdShowChecker::Refresh() {
    const int cooldown = LookupCooldown(m_RealCurrentFinishPicCount);
    if (cooldown <= 0) {
        return;
    }
    if (AdCooldownControl* cooldowns = AdManager::cooldownControl()) {
        cooldowns->cooldownTime_InterstitialAD = static_cast<float>(cooldown);
    }
    Engine::Log::Warning(
        fmt::format("完成图片数{0}的用户，插屏冷却{1}秒", m_RealCurrentFinishPicCount, cooldown));
}

}  // namespace KestinGame
