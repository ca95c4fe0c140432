/*
 * Adds deletion by long press to the picture cell. A long press stores the picture's name in a
 * selection shared by all cells, announces the change and opens a confirming popup; each cell
 * answers the announcement by comparing its own picture with the selection and showing or hiding
 * its mark. The popup's answer deletes the picture if confirmed and clears the selection either
 * way.
 */
#include "screens/gallery/MyPaintListItem.h"

#include <memory>

#include "data/manager/DataHelper.h"
#include "engine/input/Input.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/PanelView_CommonDownPopView.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/PaintedSinglePicList.h"

namespace PelkoParade::UI {

using QD::DataHelper;

void MyPaintListItem::OnInitCell() {
    deleteTag = UIChild::Object(*this, "Root/Delete");
    if (auto* button = UIChild::Get<KavoFramWork::LongPressScaleButton>(*this, "Root/Button")) {
        Engine::Ref<MyPaintListItem> self(this);
        button->onTriggerLongPressHandler = [self] {
            if (self) {
                self->OnLongPress();
            }
        };
    }
    // Each cell listens, so the cell that loses the selection hides its mark just as the new one
    // shows it.
    m_SelectChanged = KestinGame::UIBridge::onSelectPicDeleteChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::SelectPicDeleteChangedArgs>&) { OnRedrawCell(); });
}

void MyPaintListItem::OnRedrawCell() {
    // A cell without a picture has an empty name, which would match the empty selection if that
    // were not ruled out first.
    SetDeleteTag(!s_selected.empty() && s_selected == GetPictureName());
}

// A cell that is not inside such a list counts as not being on the finished page.
bool MyPaintListItem::OnFinishedPage() const {
    const auto* page = GetSceneObject()->GetComponentInParent<PaintedSinglePicList>(true);
    return page != nullptr && page->tagType() == PaintTagType::finished;
}

// A picture finished at one size and begun at another is reported as unfinished here, except on
// the finished page. The flag is changed in the local copy of the record.
std::optional<QD::MyPictureInfo> MyPaintListItem::ShownRecord(const std::string& picName) const {
    std::optional<QD::MyPictureInfo> record = DataHelper::GetMyPic(picName);
    if (record && record->isFinished && record->HasBoardInProgress() && !OnFinishedPage()) {
        record->isFinished = false;  // the board in progress is what this page lists
    }
    return record;
}

void MyPaintListItem::SetDeleteTag(bool show) {
    if (deleteTag) {
        deleteTag->SetActive(show);
    }
}

void MyPaintListItem::ReleasePic() {
    if (PictureComp() != nullptr) {
        PictureComp()->ReleaseTexture(false);
    }
}

void MyPaintListItem::SetSelected(const std::string& picName) {
    // The name is stored before the announcement because the cells compare with s_selected and not
    // with the event's argument.
    s_selected = picName;
    auto args = std::make_shared<KestinGame::SelectPicDeleteChangedArgs>();
    args->select_picName = picName;
    KestinGame::UIBridge::onSelectPicDeleteChanged.Invoke(args);
}

void MyPaintListItem::OnLongPress() {
    // The finger count is tested first, so a press with two fingers does not reach the click
    // cooldown check.
    if (Engine::Input::GetTouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) {
        return;
    }
    const std::string picName = GetPictureName();
    if (picName.empty()) {
        return;
    }
    SetSelected(picName);
    auto popup = std::make_shared<CommonDownPopViewData>();
    popup->title = kDeleteTitleKey;
    popup->okBtnStr = kDeleteOkKey;
    popup->noBtnStr = kDeleteNoKey;
    // Name and page are captured as values when the popup is made, so the answer still concerns
    // the pressed picture if the cell has since been given another one.
    popup->action = [picName, finishedPage = OnFinishedPage()](CommonDownPopViewData::ActionType result) {
        if (result == CommonDownPopViewData::ActionType::ok) {
            DataHelper::DeleteMyPictureFromPage(picName, finishedPage);
        }
        SetSelected({});
    };
    PanelView_CommonDownPopView::ShowView(std::move(popup));
}

}  // namespace PelkoParade::UI
