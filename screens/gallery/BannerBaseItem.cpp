/*
 * Shows one banner and turns a tap on it into the action its configuration names. SetItem stores
 * the configuration, writes tag and title, and starts the picture load if there is a picture id.
 * While loading, the top panel is hidden and the loading object shown; OnFinishLoadPic swaps them
 * once a texture arrives. The top panel thus doubles as the ready flag, since OnTap ignores taps
 * while it is inactive. An accepted tap ends in BannerClick, which chooses by banner type.
 */
#include "screens/gallery/BannerBaseItem.h"

#include <cctype>

#include "data/manager/DataHelper.h"
#include "data/picture/DateTime.h"
#include "engine/log/Log.h"
#include "framework/core/events/PictureItemClickArgs.h"
#include "framework/core/events/UIBridge.h"
#include "framework/loading/CacheExtension.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "screens/flow/SubscriptWindow.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

using QD::NetBannerType;

void RaisePictureClick(const std::shared_ptr<const QD::IPicData>& picture) {
    // Covers a daily or configured picture that was not found: the tap then does nothing.
    if (!picture || !KestinGame::UIBridge::onPictureItemClick.HasSubscribers()) {
        return;
    }
    auto args = std::make_shared<KestinGame::PictureItemClickArgs>();
    args->picData = std::const_pointer_cast<QD::IPicData>(picture);
    args->customData =
        std::make_shared<KestinGame::Pelko::SpecialPelkoGameCustomData>(PicViewType::TopBanner, nullptr);
    KestinGame::UIBridge::onPictureItemClick.Invoke(args);
}

bool IsWholeNumber(const std::string& text) {
    // Nine digits at most keep std::stoi from overflowing an int, as 999999999 is below
    // 2147483647; signs and spaces are refused too.
    if (text.empty() || text.size() > 9) {
        return false;
    }
    for (char c : text) {
        // The cast matters because isdigit is undefined for a negative char, which bytes above 127
        // can be.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<const QD::IPicData> BannerBaseItem::TodaysDailyPicture() {
    return QD::DataHelper::GetDailyPictureByDayTime(
        QD::DateTime::FromTimePoint(QD::DataHelper::GetDate()).Date());
}

// The result is used as a localization key, so changing a word here also changes the key looked
// up. Unlisted types give an empty key.
std::string BannerBaseItem::GetTagTxtByType(NetBannerType bannerType) {
    switch (bannerType) {
        case NetBannerType::shop:
            return "Premium";
        case NetBannerType::daily:
            return "Daily";
        case NetBannerType::picture:
            return "Selected Puzzle";
        case NetBannerType::category:
            return "Category";
        case NetBannerType::outerlink:
            return "FaceBook";
        case NetBannerType::otherlink:
            return "Others";
        case NetBannerType::collection:
            return "Collection";
        default:
            return {};
    }
}

void BannerBaseItem::BannerClick(NetBannerType bannerType, const std::string& action) {
    // An action that does not parse becomes an empty argument, which the category, link and
    // collection cases turn away; shop and daily do not use it.
    std::string argument = ParseActionStr(action).value_or(std::string());
    switch (bannerType) {
        case NetBannerType::shop:
            KavoFramWork::UIManager::Instance()->ShowWindow<SubscriptWindow>(true);
            break;
        case NetBannerType::daily:
            RaisePictureClick(TodaysDailyPicture());
            break;
        case NetBannerType::picture:
            RaisePictureClick(QD::DataHelper::GetGenericPicData(argument));
            break;
        case NetBannerType::category:
            if (IsWholeNumber(argument)) {
                std::optional<QD::PictureClass> picClass =
                    QD::DataHelper::GetPicClassById(std::stoi(argument));
                // The openers are hooks that may be unset, so they are tested before the call;
                // without one the tap has no effect.
                if (picClass && s_openers.categoryList) {
                    s_openers.categoryList(*picClass);
                }
            }
            break;
        case NetBannerType::outerlink:
            if (!argument.empty()) {
                KavoFramWork::GameHelper::OpenBannerOutLink(argument);
            }
            break;
        case NetBannerType::otherlink:
            if (!argument.empty()) {
                KavoFramWork::GameHelper::OpenUrl(argument);
            }
            break;
        case NetBannerType::collection:
            if (!argument.empty() && s_openers.themeDetail) {
                s_openers.themeDetail(argument);
            }
            break;
        default:
            break;
    }
}

void BannerBaseItem::OnInit() {
    bg = UIChild::Optional<Engine::RawImage>(*this, "Bg");
    loadingObj = UIChild::OptionalObject(*this, "Loading");
    toppanel = UIChild::OptionalObject(*this, "TopPanel");
    totalBtn = UIChild::Optional<Engine::Button>(*this, "Button");
    tagTxt = UIChild::Optional<Engine::Text>(*this, "TopPanel/Tag");
    title = UIChild::Optional<Engine::Text>(*this, "TopPanel/Title");
    UIChild::OnClick(totalBtn.Get(), this, &BannerBaseItem::OnTap);
}

void BannerBaseItem::OnDestroy() {
    if (bg) {
        bg->SetTexture(nullptr);
    }
}

void BannerBaseItem::SetItem(ConfigPtr config, int order) {
    m_config = std::move(config);
    m_order = order;
    SetContent();
}

void BannerBaseItem::SetContent() {
    SetBannerConfigUI();
    LoadPicture();
}

void BannerBaseItem::SetBannerConfigUI() {
    if (!m_config) {
        return;
    }
    KavoFramWork::LocalizationAgent::SetLocalizationText(tagTxt.Get(),
                                                         GetTagTxtByType(m_config->bannerType()));
    if (title) {
        bool hasTitle = !m_config->titleKey().empty();
        if (hasTitle) {
            KavoFramWork::LocalizationAgent::SetLocalizationText(title.Get(), m_config->titleKey());
        }
        // The title object is switched both ways, so an item given a new configuration does not
        // keep the earlier title or stay hidden.
        title->GetSceneObject()->SetActive(hasTitle);
    }
}

void BannerBaseItem::OnBeforeLoadPic() {
    // Clearing the old texture keeps the previous banner's picture from showing under the new
    // configuration, and makes OnBtnClickHandle refuse clicks meanwhile.
    if (bg) {
        bg->SetTexture(nullptr);
    }
    if (loadingObj) {
        loadingObj->SetActive(true);
    }
    if (toppanel) {
        toppanel->SetActive(false);
    }
}

void BannerBaseItem::LoadPicture() {
    // Returns before OnBeforeLoadPic, so without a picture id the texture, loading object and top
    // panel stay as they were.
    if (!m_config || m_config->picId().empty()) {
        return;
    }
    // Must come before the request: if the callback ran at once, resetting afterwards would wipe
    // the finished picture.
    OnBeforeLoadPic();
    KavoFramWork::CacheExtension::LoadPicture(
        bg.Get(), m_config->picId(), KavoFramWork::PicTextureType::NetImageIcon,
        KavoFramWork::PicSourceType::Default,
        KavoFramWork::CacheExtension::FinishCallback::From(
            this, [this](Engine::Texture2D* texture, KavoFramWork::PictureLoadContextInfo info) {
                OnFinishLoadPic(texture, info);
            }));
}

void BannerBaseItem::OnFinishLoadPic(Engine::Texture2D* texture,
                                     const KavoFramWork::PictureLoadContextInfo&) {
    // A failed load leaves the loading object showing and the top panel hidden, so the banner
    // stays untappable until a later load succeeds.
    if (texture == nullptr) {
        return;
    }
    KavoFramWork::CacheExtension::SetTexture(bg.Get(), texture, true);
    if (loadingObj) {
        loadingObj->SetActive(false);
    }
    if (toppanel) {
        toppanel->SetActive(true);
    }
}

void BannerBaseItem::OnTap() {
    // Tests the whole hierarchy, so a hidden parent blocks the tap as well.
    if (toppanel && toppanel->GetActiveInHierarchy()) {
        OnBtnClickHandle();
    }
}

void BannerBaseItem::OnBtnClickHandle() {
    // Checks the texture itself too, as this method does not rely on OnTap's test of the panel.
    if (m_config && bg && bg->GetTexture() != nullptr) {
        BannerClick(m_config->bannerType(), m_config->action());
    }
}

}  // namespace PelkoParade::UI
