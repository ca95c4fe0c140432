#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"
#include "services/ads/InterstitialADConfig.h"

namespace KestinGame {

// The interstitial checker: counts finished pictures from data-init on, and sets the
// interstitial cool-down period from a table of finished-picture thresholds that the server
// group configuration ("set_ad_cd_time", such as 0,90|5,60|20,30) can replace.
class AdShowChecker final : public KavoFramWork::SceneSingleton<AdShowChecker> {
public:
    static constexpr int kDefaultInterStart = 3;
    static constexpr float kConfigCooldownSeconds = 60.0f;

    // Interstitials may show: group B of the second-day test on a later day, or enough pictures.
    bool AllowShowInterstitialAD() const;
    bool AllowShowBackFrontInterstitialAD() const;
    // Replaces the table with the text's rows; text without a row leaves it unchanged.
    void ParseInterstitialConfig(const std::optional<std::string>& text);
    // The cool-down of the last row whose threshold is at most count (scanning from the end);
    // the first row's when none is; -1 for an empty table.
    int LookupCooldown(int count) const;

    int GetCurrentFinishPicCount() const { return m_CurrentFinishPicCount; }
    int GetRealCurrentFinishPicCount() const { return m_RealCurrentFinishPicCount; }
    int GetInterStart() const { return m_inter_start; }
    const std::vector<InterstitialADConfig>& GetConfigList() const { return m_interstitialADConfigList; }

protected:
    void OnInit() override;

private:
    void OnDataInitFinish();
    void OnPreCompleted();
    void OnPictureDeleted();
    void OnGroupConfigRefreshed();
    // Applies the table's cool-down for the real count when it is above 0.
    void Refresh();

    int m_CurrentFinishPicCount = 0;
    int m_RealCurrentFinishPicCount = 0;
    int m_inter_start = kDefaultInterStart;
    int m_backfront_inter_start = -1;
    std::vector<InterstitialADConfig> m_interstitialADConfigList;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame
