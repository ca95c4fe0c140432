#include "screens/gallery/GalleryModule.h"

#include "framework/ui/ScrollViewItem.h"
#include "screens/flow/PlainTemplateComponent.h"
#include "screens/gallery/BasePictureComp.h"
#include "screens/gallery/GalleryFeatureListItem.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/GalleryPicTagComp.h"
#include "screens/gallery/GallerySinglePicList.h"
#include "screens/gallery/NavigateItem.h"
#include "screens/gallery/NetIconBaseComp.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "screens/gallery/PullRefresh.h"
#include "screens/gallery/TopBanner.h"

namespace PelkoParade::UI {

void RegisterGalleryModule() {
    RegisterPlainTemplateComponent<BasePictureComp>("BasePictureComp");
    RegisterPlainTemplateComponent<NetIconBaseComp>("NetIconBaseComp");
    RegisterPlainTemplateComponent<GalleryPicTagComp>("GalleryPicTagComp");
    RegisterPlainTemplateComponent<GalleryMainListItem>("GalleryMainListItem");
    RegisterPlainTemplateComponent<GalleryFeatureListItem>("GalleryFeatureListItem");
    RegisterPlainTemplateComponent<GallerySinglePicList>("GallerySinglePicList");
    RegisterPlainTemplateComponent<NewGalleryWindow>("NewGalleryWindow");
    RegisterPlainTemplateComponent<NavigateItem>("NavigateItem");
    RegisterPlainTemplateComponent<KavoFramWork::ScrollViewItem>("ScrollViewItem");
    RegisterPullRefresh();
    // The top banner.
    RegisterPlainTemplateComponent<TopBanner>("TopBanner");
    RegisterPlainTemplateComponent<GalleryWindowBannersSr>("GalleryWindowBannersSr");
    RegisterPlainTemplateComponent<BannerItem_Normal>("BannerItem_Normal");
    RegisterPlainTemplateComponent<TopBannerLight>("TopBannerLight");
    RegisterPlainTemplateComponent<TopBannerLightItem>("TopBannerLightItem");
}

}  // namespace PelkoParade::UI
