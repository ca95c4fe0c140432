/*
 * Ties the component classes of the gallery, category, daily and painted screens to the string
 * names they are registered under. Each string here equals the unqualified name of its class, and
 * the two are written separately, so the compiler does not notice when a rename changes only one
 * of them. The work is one straight run of calls that keeps no state of its own. PullRefresh is
 * the exception in form: it goes through its own function instead of the shared template.
 */
#include "screens/gallery/GalleryModule.h"

#include "framework/ui/ScrollViewItem.h"
#include "screens/flow/PlainTemplateComponent.h"
#include "screens/gallery/BannerItem_Daily.h"
#include "screens/gallery/BannerPictureComp.h"
#include "screens/gallery/BasePictureComp.h"
#include "screens/gallery/CategoryItem.h"
#include "screens/gallery/CategoryWindow.h"
#include "screens/gallery/ClickLikeRoot.h"
#include "screens/gallery/DailyBigPicItem.h"
#include "screens/gallery/DailyMonthItem.h"
#include "screens/gallery/DailyPicDateComp.h"
#include "screens/gallery/DailyTotalListItem.h"
#include "screens/gallery/FeaturePicListItem.h"
#include "screens/gallery/FeatureTopPanel.h"
#include "screens/gallery/GalleryFeatureListItem.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/GalleryNetTipItem.h"
#include "screens/gallery/GalleryPicTagComp.h"
#include "screens/gallery/GallerySinglePicList.h"
#include "screens/gallery/JigsawItem.h"
#include "screens/gallery/JigsawItem_Top.h"
#include "screens/gallery/MyPaintListItem.h"
#include "screens/gallery/NavigateItem.h"
#include "screens/gallery/NetIconBaseComp.h"
#include "screens/gallery/NewDailyWindow.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "screens/gallery/NewPaintedNoDataTipComp.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PaintedFeatureList.h"
#include "screens/gallery/PaintedSinglePicList.h"
#include "screens/gallery/PaintedTagComp.h"
#include "screens/gallery/PullRefresh.h"
#include "screens/gallery/SubGalleryWindow.h"
#include "screens/gallery/TopBanner.h"

namespace PelkoParade::UI {

// A new gallery component needs both its include above and a line here. The template argument is
// the concrete class, so a forward declaration would hardly do.
void RegisterGalleryModule() {
    RegisterPlainTemplateComponent<BasePictureComp>("BasePictureComp");
    RegisterPlainTemplateComponent<NetIconBaseComp>("NetIconBaseComp");
    RegisterPlainTemplateComponent<GalleryPicTagComp>("GalleryPicTagComp");
    // GallerySinglePicList asks for this cell and the next two through their kTemplateName
    // constants: pictures, theme cards and the no-network row.
    RegisterPlainTemplateComponent<GalleryMainListItem>("GalleryMainListItem");
    RegisterPlainTemplateComponent<GalleryFeatureListItem>("GalleryFeatureListItem");
    // The string is the component's class name, not the name of the row template: the list
    // requests this row as "GalleryNetTipPanel", the class's kTemplateName.
    RegisterPlainTemplateComponent<GalleryNetTipItem>("GalleryNetTipItem");
    RegisterPlainTemplateComponent<GallerySinglePicList>("GallerySinglePicList");
    RegisterPlainTemplateComponent<NewGalleryWindow>("NewGalleryWindow");
    RegisterPlainTemplateComponent<NavigateItem>("NavigateItem");
    // The framework's base cell is registered under its own name too, beside the classes derived
    // from it.
    RegisterPlainTemplateComponent<KavoFramWork::ScrollViewItem>("ScrollViewItem");
    // GallerySinglePicList looks for a PullRefresh on the same "List" object that carries its
    // scroll view.
    RegisterPullRefresh();
    // The top banner.
    RegisterPlainTemplateComponent<TopBanner>("TopBanner");
    // This class, BannerItem_Normal and the two TopBannerLight classes have no include under their
    // own names above. They arrive through another header, so removing an include that looks
    // unused can break these lines.
    RegisterPlainTemplateComponent<GalleryWindowBannersSr>("GalleryWindowBannersSr");
    RegisterPlainTemplateComponent<BannerItem_Normal>("BannerItem_Normal");
    RegisterPlainTemplateComponent<TopBannerLight>("TopBannerLight");
    RegisterPlainTemplateComponent<TopBannerLightItem>("TopBannerLightItem");
    RegisterPlainTemplateComponent<CategoryItem>("CategoryItem");
    RegisterPlainTemplateComponent<CategoryWindow>("CategoryWindow");
    RegisterPlainTemplateComponent<ClickLikeRoot>("ClickLikeRoot");
    RegisterPlainTemplateComponent<DailyBigPicItem>("DailyBigPicItem");
    RegisterPlainTemplateComponent<DailyMonthItem>("DailyMonthItem");
    RegisterPlainTemplateComponent<DailyTotalListItem>("DailyTotalListItem");
    RegisterPlainTemplateComponent<FeaturePicListItem>("FeaturePicListItem");
    RegisterPlainTemplateComponent<FeatureTopPanel>("FeatureTopPanel");
    RegisterPlainTemplateComponent<MyPaintListItem>("MyPaintListItem");
    RegisterPlainTemplateComponent<NewDailyWindow>("NewDailyWindow");
    RegisterPlainTemplateComponent<NewPaintedNoDataTipComp>("NewPaintedNoDataTipComp");
    RegisterPlainTemplateComponent<NewPaintedWindow>("NewPaintedWindow");
    RegisterPlainTemplateComponent<PaintedFeatureList>("PaintedFeatureList");
    RegisterPlainTemplateComponent<PaintedSinglePicList>("PaintedSinglePicList");
    RegisterPlainTemplateComponent<PaintedTagComp>("PaintedTagComp");
    RegisterPlainTemplateComponent<DailyPicDateComp>("DailyPicDateComp");
    // Banner and older list cells.
    RegisterPlainTemplateComponent<BannerItem_Daily>("BannerItem_Daily");
    RegisterPlainTemplateComponent<BannerPictureComp>("BannerPictureComp");
    RegisterPlainTemplateComponent<SubGalleryWindow>("SubGalleryWindow");
    RegisterPlainTemplateComponent<JigsawItem>("JigsawItem");
    RegisterPlainTemplateComponent<JigsawItem_Top>("JigsawItem_Top");
}

}  // namespace PelkoParade::UI
