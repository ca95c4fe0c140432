/*
 * Shows a finished picture in a popup and passes it on to be saved or shared. ShowView packs the
 * picture name, size and custom data into a context, and OnBeforeShow unpacks them into the fields
 * that the save and share handlers read later. The watermark controls depend on two inputs,
 * whether this picture's watermark has been removed and whether a video ad is ready, and
 * RefreshBtnStatus applies both. The ad status subscription lives from OnBeforeShow to
 * OnBeforeHide, while the preview picture is held until OnAfterHide.
 */
#include "screens/road/Panel_SaveAndShareView.h"

#include <any>

#include "data/manager/DataHelper.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"
#include "screens/road/UILogicController.h"

namespace PelkoParade::UI {

namespace {

using KestinGame::Pelko::PelkoMapSizeType;

// Initialising this constant makes the call that ties the prefab path to the window type, before
// any ShowView can run. Nothing reads the value, but deleting it would also delete the call.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_SaveAndShareView>("UI/Prefabs/GameNormalView/Panel_SaveAndShareView");

constexpr float kWatermarkRowSpacing = 20.0f;

}  // namespace

void Panel_SaveAndShareView::ShowView(const std::string& picName, PelkoMapSizeType sizeType,
                                      CustomData customData) {
    if (picName.empty()) {
        return;
    }
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    // The keys and the stored types must match what OnBeforeShow asks for: a value put in under
    // another type is ignored there and the field keeps its default.
    showData->Set("picName", picName);
    showData->Set("sizeType", sizeType);
    showData->Set("customData", std::move(customData));
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_SaveAndShareView>(true, showData);
}

void Panel_SaveAndShareView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_SaveAndShareView::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    detailTextureComp = BindField<DetailTextureComp>("Content/Picture");
    waterMark_btn = BindField<GrayBgBtn>("Content/Watermark");
    waterMark_btnContent = BindField<Engine::RectTransform>("Content/Watermark/Row");
    watermark_Obj = UIChild::OptionalObject(*this, "Content/WatermarkNote");
    UIChild::OnClick(BindField<Engine::Button>("Content/Close"), this, &Panel_SaveAndShareView::OnCloseClick);
    UIChild::OnClick(waterMark_btn.Get(), this, &Panel_SaveAndShareView::OnWaterMarkBtnClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Save"), this,
                     &Panel_SaveAndShareView::OnSaveBtnClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Share"), this,
                     &Panel_SaveAndShareView::OnShareBtnClick);
}

// The fields are reset first, so a show with no context, or with a value missing, can't act on the
// picture of an earlier show. The pointer form of any_cast gives null on a type mismatch instead
// of throwing. The std::any copies are named locals because that pointer points into them.
void Panel_SaveAndShareView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    picName.clear();
    sizeType = PelkoMapSizeType::_36;
    customData = nullptr;
    if (showData) {
        std::any name = showData->Get("picName");
        std::any size = showData->Get("sizeType");
        std::any custom = showData->Get("customData");
        if (const auto* text = std::any_cast<std::string>(&name)) {
            picName = *text;
        }
        if (const auto* value = std::any_cast<PelkoMapSizeType>(&size)) {
            sizeType = *value;
        }
        if (const auto* record = std::any_cast<CustomData>(&custom)) {
            customData = *record;
        }
    }
    // The name must already be set here, since the handler refreshes the buttons for picName.
    m_videoStatus = KestinGame::UIBridge::OnAdVideoUIStatusChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args) {
            has_VideoAd = args && args->status;
            RefreshBtnStatus();
        });
    RefreshBtnStatus();
    if (detailTextureComp) {
        detailTextureComp->LoadPicture(picName, true);
    }
}

// Runs at each show and at each ad status change, and asks DataHelper again each time. Once the
// watermark is removed, the button and the note are hidden and the gray state and row layout are
// left alone. Otherwise the button is gray until a video is ready, and its row is laid out again.
void Panel_SaveAndShareView::RefreshBtnStatus() {
    bool removed = QD::DataHelper::IsPicRemoveWatermark(picName, true);
    if (waterMark_btn) {
        waterMark_btn->GetSceneObject()->SetActive(!removed);
    }
    if (watermark_Obj) {
        watermark_Obj->SetActive(!removed);
    }
    if (removed || !waterMark_btn) {
        return;
    }
    waterMark_btn->SetGray(!has_VideoAd);
    if (waterMark_btnContent) {
        KavoFramWork::GameUtil::LayoutAllChildPos(waterMark_btnContent.Get(), true, true,
                                                  kWatermarkRowSpacing, 0.0f);
    }
}

bool Panel_SaveAndShareView::WatermarkButtonShown() const {
    return waterMark_btn && waterMark_btn->GetSceneObject()->GetActiveSelf();
}

// A hidden button keeps its last gray state, because RefreshBtnStatus returns before SetGray;
// check WatermarkButtonShown first.
bool Panel_SaveAndShareView::WatermarkButtonGray() const {
    return waterMark_btn && waterMark_btn->IsGray();
}

void Panel_SaveAndShareView::OnSaveBtnClick() {
    if (IsLock() || picName.empty()) {
        return;
    }
    // The album size follows the difficulty chosen last, not the size the popup was opened with.
    UILogicController::Instance()->SavePicture(picName, sizeType, customData,
                                               UILogicController::CurrentSaveType());
}

// Unlike saving, sharing passes no save type. Neither action closes the popup.
void Panel_SaveAndShareView::OnShareBtnClick() {
    if (IsLock() || picName.empty()) {
        return;
    }
    UILogicController::Instance()->SharePicture(picName, sizeType, customData);
}

void Panel_SaveAndShareView::OnCloseClick() {
    if (!IsLock()) {
        Hide(true);
    }
}

// The handler captures this, so the subscription is given up as the hide begins; the next
// OnBeforeShow makes a new one.
void Panel_SaveAndShareView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_videoStatus = {};
}

// Released here and not in OnBeforeHide, so the preview is still there while the popup moves out.
void Panel_SaveAndShareView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    if (detailTextureComp) {
        detailTextureComp->ReleasePic();
    }
}

void Panel_SaveAndShareView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                            std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_SaveAndShareView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                           std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
