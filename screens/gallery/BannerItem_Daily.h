#pragma once

#include <memory>

#include "data/picture/IPicData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/gallery/BannerBaseItem.h"
#include "screens/gallery/BannerPictureComp.h"
#include "screens/gallery/GalleryPicTagComp.h"

namespace PelkoParade::UI {

// The daily banner: today's daily picture as its thumbnail ("Picture") with its tags ("Tag"),
// the month as the title and the day of the month ("TopPanel/Day"). A tap before the thumbnail
// has arrived shows "Puzzle waiting".
class BannerItem_Daily final : public BannerBaseItem {
public:
    static constexpr const char* kWaitingKey = "Puzzle waiting";

    void SetItem(ConfigPtr config, int order) override;
    void SetBannerConfigUI() override;
    void LoadPicture() override;
    void OnBtnClickHandle() override;

    const QD::IPicData* picData() const { return m_PicData.get(); }

protected:
    void OnInit() override;

private:
    Engine::Ref<BannerPictureComp> pictureComp;
    Engine::Ref<GalleryPicTagComp> finishTag;
    Engine::Ref<Engine::Text> dayText;
    std::shared_ptr<const QD::IPicData> m_PicData;
};

}  // namespace PelkoParade::UI
