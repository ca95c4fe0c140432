/*
 * Shows one of three empty-page panels, chosen by the tag type in the cell's data, and gives each
 * panel's button a way out. The buttons are connected once in OnInit, while OnRefreshData picks
 * the panel anew for each data entry.
 */
#include "screens/gallery/NewPaintedNoDataTipComp.h"

#include <memory>

#include "framework/core/events/GameResponse.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/NewPaintedNoDataTipData.h"
#include "screens/gallery/PanelView_FeatureListView.h"

namespace PelkoParade::UI {

void NewPaintedNoDataTipComp::OnInit() {
    ScrollViewItem::OnInit();
    notFinish_nonPic = UIChild::Object(*this, "NotFinish");
    finished_nonPic = UIChild::Object(*this, "Finished");
    favorite_nonPic = UIChild::Object(*this, "Favorite");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "NotFinish/Button"), this,
                     &NewPaintedNoDataTipComp::OnLibraryClick);
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Finished/Button"), this,
                     &NewPaintedNoDataTipComp::OnLibraryClick);
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Favorite/Button"), this,
                     &NewPaintedNoDataTipComp::OnThemesClick);
}

void NewPaintedNoDataTipComp::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    // All panels go off first, since a reused cell may still show the one for its previous data;
    // with unusable data none stays on.
    for (const auto& panel : {notFinish_nonPic, finished_nonPic, favorite_nonPic}) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    // The pointer form of any_cast returns null on another type instead of throwing; the second
    // test catches an empty shared_ptr.
    const auto* tip = std::any_cast<std::shared_ptr<NewPaintedNoDataTipData>>(&data);
    if (tip == nullptr || !*tip) {
        return;
    }
    SetSize((*tip)->size);
    // Any type other than notFinish and finished falls through to the favorite panel.
    const Engine::Ref<Engine::SceneObject>& shown =
        (*tip)->tagType == PaintTagType::notFinish  ? notFinish_nonPic
        : (*tip)->tagType == PaintTagType::finished ? finished_nonPic
                                                    : favorite_nonPic;
    if (shown) {
        shown->SetActive(true);
    }
}

void NewPaintedNoDataTipComp::OnLibraryClick() {
    auto args = std::make_shared<KestinGame::UserClickNavigateArgs>();
    args->type = GameMainWindowNavigateType::Gallery;
    KestinGame::GameResponse::UI::onUserClickNavigate.Invoke(args);
}

void NewPaintedNoDataTipComp::OnThemesClick() {
    PanelView_FeatureListView::ShowView(true);
}

}  // namespace PelkoParade::UI
