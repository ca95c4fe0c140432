/*
 * Loads the banners that ship with the game's resources and announces those that can be shown.
 * LoadFromFile parses the config asset, turns each entry into a banner and keeps it only if
 * CopyNetImageIcons finds or writes its icon file. Listeners get the kept entries in one event at
 * the end.
 */
#include "data/content/BuiltInBannerManager.h"

#include <optional>

#include "data/globals/PathDefine.h"
#include "data/net/TempData_BannerConfig.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/JsonHelper.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

void BuiltInBannerManager::LoadFromFile() {
    // Cleared before anything can fail, so a missing or unreadable config leaves an empty list and
    // sends no event.
    builtInConfigs.clear();
    auto* text = Engine::Resources::Load<Engine::TextAsset>(kConfigPath);
    if (text == nullptr) {
        return;
    }
    auto parsed = KavoFramWork::JsonHelper::ToObjectLogged<std::vector<TempData_BannerConfig>>(
        std::string(text->GetText()));
    if (!parsed) {
        return;
    }
    auto kept = std::make_shared<KestinGame::BuiltInBannerConfigChangeArgs>();
    // Walking backwards while appending here and inserting at the front of kept gives two orders:
    // entries A, B, C end as C, B, A in builtInConfigs and as A, B, C in the event.
    for (auto reply = parsed->rbegin(); reply != parsed->rend(); ++reply) {
        std::shared_ptr<NetBannerConfig> banner = NetBannerConfig::CreateNetBannerConfig(*reply);
        if (banner && CopyNetImageIcons(banner->picId())) {
            builtInConfigs.push_back(std::move(banner));
            kept->tempBannerList.insert(kept->tempBannerList.begin(),
                                        std::make_shared<TempData_BannerConfig>(*reply));
        }
    }
    if (!kept->tempBannerList.empty()) {
        GameResponse::Data::onBuiltInBannerConfigChanged.Invoke(kept);
    }
}

bool BuiltInBannerManager::CopyNetImageIcons(const std::string& picId) {
    if (picId.empty()) {
        return false;
    }
    std::optional<std::string> target =
        PathDefine::GetPicTexturePath(picId, KavoFramWork::PicTextureType::NetImageIcon);
    if (!target) {
        return false;
    }
    // An icon already on disk is left as it is, so a changed image under the same picId does not
    // replace it.
    if (KavoFramWork::FileUtil::Exists(*target)) {
        return true;
    }
    auto* image = Engine::Resources::Load<Engine::TextAsset>(std::string(kImageFolder) + picId);
    if (image == nullptr) {
        return false;
    }
    const auto& bytes = image->GetBytes();
    return KavoFramWork::FileUtil::WriteAllBytes(*target, KavoFramWork::Bytes(bytes.begin(), bytes.end()),
                                                 false);
}

}  // namespace PelkoParade::QD
