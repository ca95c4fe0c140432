/*
 * Fills the daily banner cell from two sources: the banner config gives the type tag and the tap
 * action, while the picture, month and day come from today's daily picture. SetItem picks that
 * picture once, and the other methods read it until the next SetItem.
 */
#include "screens/gallery/BannerItem_Daily.h"

#include <string>

#include "data/manager/DataHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/DailyMonthItem.h"

namespace PelkoParade::UI {

void BannerItem_Daily::OnInit() {
    BannerBaseItem::OnInit();
    pictureComp = UIChild::Optional<BannerPictureComp>(*this, "Picture");
    finishTag = UIChild::Optional<GalleryPicTagComp>(*this, "Tag");
    dayText = UIChild::Optional<Engine::Text>(*this, "TopPanel/Day");
    if (finishTag) {
        finishTag->Init();
    }
}

void BannerItem_Daily::SetItem(ConfigPtr config, int order) {
    // Chosen before the base call, so that any redraw the base starts already reads today's
    // picture.
    m_PicData = TodaysDailyPicture();
    BannerBaseItem::SetItem(std::move(config), order);
}

void BannerItem_Daily::SetBannerConfigUI() {
    if (!m_config) {
        return;
    }
    KavoFramWork::LocalizationAgent::SetLocalizationText(tagTxt.Get(),
                                                         GetTagTxtByType(m_config->bannerType()));
    // Both strings stay empty when there is no picture today, which clears the date left by an
    // earlier item.
    std::string month;
    std::string day;
    if (m_PicData) {
        const QD::DateTime unlocked = m_PicData->GetUnlockDate();
        month = DailyMonthItem::GetFullMonthString(unlocked.Month(), false);
        day = std::to_string(unlocked.Day());
    }
    KavoFramWork::LocalizationAgent::SetLocalizationText(title.Get(), month);
    KavoFramWork::LocalizationAgent::SetLocalizationText(dayText.Get(), day);
}

void BannerItem_Daily::LoadPicture() {
    // An empty name makes the thumbnail release its texture instead of loading, and the finished
    // state is not looked up for it.
    const std::string name = m_PicData ? m_PicData->GetPicNameID() : std::string();
    if (pictureComp) {
        pictureComp->LoadPicture(name, !name.empty() && QD::DataHelper::PicIsFinish(name));
    }
    if (finishTag) {
        finishTag->SetLeftTopTag(m_PicData.get(), PicViewType::TopBanner, GalleryMixinType::normalPic);
        finishTag->SetRightDownTag(m_PicData.get(), QD::DataHelper::GetMyPic(name));
    }
}

void BannerItem_Daily::OnBtnClickHandle() {
    if (!m_config) {
        return;
    }
    // A cell without a thumbnail component counts as still waiting.
    if (!pictureComp || !pictureComp->TextureIsReady()) {
        PanelView_CommonTipView::CheckToShowView(kWaitingKey);
        return;
    }
    BannerClick(m_config->bannerType(), m_config->action());
}

}  // namespace PelkoParade::UI
