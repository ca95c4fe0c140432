/*
 * Lets the player choose a piece count for one picture, then start, continue, save or share it.
 * ShowView packs the picture into the window data; OnBeforeShow unpacks it, finds the saved record
 * and has LocationToLastType pick a first size. Fixed buttons, carousel and first choice all end
 * in SetCurrentType, which stores mCurType and redraws from it and the record. Starting goes
 * through GameLoadingCtrl, and the result returns as onGameLoadingFinish: success fades the window
 * out, failure brings the choice back. m_LoadingShown decides what the close button does, and
 * m_UserAborted silences the failure that follows a stopped load.
 */
#include "screens/road/Panel_LevelSelectView.h"

#include <algorithm>
#include <cmath>

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "data/net/ServerConfigHelper.h"
#include "engine/tween/Tweens.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/UIChild.h"
#include "screens/road/GameLoadingCtrl.h"
#include "screens/road/UILogicController.h"

namespace PelkoParade::UI {

namespace {
// The bool exists so that the call runs during static initialisation; nothing reads its value.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_LevelSelectView>("UI/Prefabs/GameNormalView/Panel_LevelSelectView");

using PelkoMapSizeType = KestinGame::Pelko::PelkoMapSizeType;
using QD::DataHelper;

// ShowView writes under this key and OnBeforeShow reads it back. The stored type must stay
// std::shared_ptr<LevelSelectViewData> on both sides, because std::any_cast matches the exact
// type.
constexpr const char* kViewDataKey = "viewData";
// The order here and in kSizeNames must follow the values of PelkoMapSizeType: OnBtnClick casts a
// position to a size and RedrawFixedButtons compares positions with the current one. Swapping two
// entries would make a button choose its neighbour's size.
constexpr const char* kFixedButtonNames[] = {"SelectBtn36", "SelectBtn64", "SelectBtn100", "SelectBtn144",
                                             "SelectBtn225"};
constexpr const char* kSizeNames[] = {"36", "64", "100", "144", "225"};
constexpr Engine::Color kSelectedLabel{0.0823f, 0.0823f, 0.0823f, 1.0f};
constexpr Engine::Color kOtherLabel{0.6f, 0.6f, 0.6f, 1.0f};
constexpr float kNotchTopGrowth = 88.0f;
constexpr float kMaxTopGrowth = 50.0f;

int IndexOf(PelkoMapSizeType type) {
    return static_cast<int>(type);
}

}  // namespace

void Panel_LevelSelectView::ShowView(
    std::shared_ptr<QD::IPicData> picData,
    std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData) {
    auto data = std::make_shared<LevelSelectViewData>();
    data->picData = std::move(picData);
    data->customData = std::move(customData);
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    showData->Set(kViewDataKey, data);
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_LevelSelectView>(showData);
}

// Turns a piece count from the server's ladder into a size. A count that is not listed, such as
// 50, falls back to _36, as 36 itself does.
PelkoMapSizeType Panel_LevelSelectView::IntNumberToPelkoMapSizeType(int value) {
    switch (value) {
        case 64:
            return PelkoMapSizeType::_64;
        case 100:
            return PelkoMapSizeType::_100;
        case 144:
            return PelkoMapSizeType::_144;
        case 225:
            return PelkoMapSizeType::_225;
        case 400:
            return PelkoMapSizeType::_400;
        default:
            return PelkoMapSizeType::_36;
    }
}

std::string Panel_LevelSelectView::ResolutionTextOf(PelkoMapSizeType type) {
    switch (type) {
        case PelkoMapSizeType::_64:
            return "Image resolution 1536*1536";
        case PelkoMapSizeType::_100:
        case PelkoMapSizeType::_144:
        case PelkoMapSizeType::_225:
            return "Image resolution 2048*2048";
        default:
            return "Image resolution 1024*1024";
    }
}

float Panel_LevelSelectView::ResolutionFillOf(PelkoMapSizeType type) {
    switch (type) {
        case PelkoMapSizeType::_64:
            return 0.25f;
        case PelkoMapSizeType::_100:
            return 0.5f;
        case PelkoMapSizeType::_144:
            return 0.75f;
        case PelkoMapSizeType::_225:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// Cuts the fraction off instead of rounding, then shows at least 1%, so that a game just begun
// does not read as 0%. A progress of 0.0 or 0.015 gives "1%", and 0.456 gives "45%".
std::string Panel_LevelSelectView::ProgressTextOf(float progress) {
    int percent = static_cast<int>(progress * 100.0f);
    if (percent < 2) {
        percent = 1;
    }
    return std::to_string(percent) + "%";
}

void Panel_LevelSelectView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                           std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenRightToCenter(contentPanel ? contentPanel->GetSceneObject() : nullptr,
                                                     nullptr, std::move(onComplete));
}

void Panel_LevelSelectView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                          std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(contentPanel ? contentPanel->GetSceneObject() : nullptr,
                                                     nullptr, std::move(onComplete));
}

void Panel_LevelSelectView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void Panel_LevelSelectView::OnInit() {
    // The same object is bound twice: its transform is what the enter and exit animations slide,
    // and its canvas group is what FadeOutAndHide fades.
    contentPanel = UIChild::Get<Engine::RectTransform>(*this, "Content");
    canvasGroup_content = UIChild::Get<Engine::CanvasGroup>(*this, "Content");
    topPanel = UIChild::Get<Engine::RectTransform>(*this, "Content/TopPanel");
    title = UIChild::Get<Engine::Text>(*this, "Content/TopPanel/Title");
    textureComp = UIChild::Get<DetailTextureComp>(*this, "Content/Preview");
    shadow = UIChild::Get<KestinGame::Pelko::UI::SelectShadowComp>(*this, "Content/Preview/SizeShadow");
    completeObj = UIChild::Object(*this, "Content/Preview/Complete");
    progressObj = UIChild::Get<Engine::RectTransform>(*this, "Content/Preview/Progress");
    progressImage = UIChild::Get<Engine::Image>(*this, "Content/Preview/Progress/Track/Fill");
    progressTxt = UIChild::Get<Engine::Text>(*this, "Content/Preview/Progress/Text");
    // The parts that give way to the loading panel; ShowNormalOrLoadingPanel switches them off and
    // on together.
    normalItems = {UIChild::Object(*this, "Content/Choice"), UIChild::Object(*this, "Content/Bottom")};
    gem_txt = UIChild::Get<Engine::Text>(*this, "Content/Choice/Reward/Num");
    SelectBGTransform = UIChild::Get<Engine::RectTransform>(*this, "Content/Choice/Sizes/Highlight");
    ImgProgress = UIChild::Get<Engine::Image>(*this, "Content/Choice/Resolution/Bar/Fill");
    ResolutionText = UIChild::Get<Engine::Text>(*this, "Content/Choice/Resolution/Text");
    bottomPanel = UIChild::Get<Engine::RectTransform>(*this, "Content/Bottom");
    StartGroup = UIChild::Object(*this, "Content/Bottom/StartGroup");
    FinishGroup = UIChild::Object(*this, "Content/Bottom/FinishGroup");
    btn_txt = UIChild::Get<Engine::Text>(*this, "Content/Bottom/StartGroup/StartButton/Label");
    loadingComp = UIChild::Get<SelectLoadingComp>(*this, "Content/LoadingPanel");
    if (loadingComp) {
        loadingComp->Init();
    }
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Content/TopPanel/CloseButton"), this,
                     &Panel_LevelSelectView::OnCloseBtnClick);
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Content/Bottom/StartGroup/StartButton"), this,
                     &Panel_LevelSelectView::OnStartBtnClick);
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Content/Bottom/FinishGroup/SaveButton"), this,
                     &Panel_LevelSelectView::OnSavePic);
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Content/Bottom/FinishGroup/ShareButton"), this,
                     &Panel_LevelSelectView::OnSharePic);
    BindFixedButtons();
}

// AdaptScreen adds to the sizes and positions it finds, so it belongs in one-time set-up; running
// it on every show would make the top panel grow each time.
void Panel_LevelSelectView::OnInitEnd() {
    InitCarousel();
    AdaptScreen();
}

void Panel_LevelSelectView::BindFixedButtons() {
    for (int i = 0; i < kFixedButtonCount; ++i) {
        const std::string path = std::string("Content/Choice/Sizes/") + kFixedButtonNames[i];
        FixedButtonParts& parts = fixedButtons[i];
        parts.button = UIChild::Get<Engine::Button>(*this, path);
        parts.label = UIChild::Get<Engine::Text>(*this, path + "/Label");
        parts.normal = UIChild::Object(*this, path + "/Normal");
        parts.finished = UIChild::Object(*this, path + "/Finished");
        if (parts.button) {
            // The listener holds a Ref and tests it before the call, so a click that comes once
            // the window is gone does nothing. The name is copied into the listener because the
            // loop's strings end with each pass.
            Engine::Ref<Panel_LevelSelectView> self(this);
            const std::string name = kFixedButtonNames[i];
            parts.button->GetOnClick().AddListener([self, name] {
                if (self) {
                    self->OnBtnClick(name);
                }
            });
        }
    }
}

void Panel_LevelSelectView::InitCarousel() {
    snapScroll = UIChild::Get<KestinGame::SnapScrollView>(*this, "Content/Choice/Carousel");
    Engine::SceneObject* row = UIChild::Object(*this, "Content/Choice/Carousel/Viewport/Content");
    // Without the carousel or its row, items stays empty. CentreCarouselOn and OnItemClick then
    // find nothing to move, and the fixed buttons still choose a size.
    if (!snapScroll || row == nullptr) {
        return;
    }
    snapScroll->Init();
    Engine::Ref<Panel_LevelSelectView> self(this);
    snapScroll->OnSelectGridChanged = [self](int index) {
        if (self) {
            self->OnSelectGridChanged(index);
        }
    };
    std::vector<KestinGame::ISnapScollViewItem*> carouselItems;
    for (std::size_t i = 0; i < row->GetChildCount(); ++i) {
        // Children without a SelectItem are left out of both lists, so a carousel index is a
        // position in items and not a child index of the row.
        if (auto* item = row->GetChild(i)->GetComponent<SelectItem>()) {
            item->Init();
            item->clickHandle = [self](PelkoMapSizeType type) {
                if (self) {
                    self->OnItemClick(type);
                }
            };
            items.emplace_back(item);
            carouselItems.push_back(item);
        }
    }
    // Handed over last, when items is complete and the change handler is set, so that a selection
    // reported from here on can be looked up.
    snapScroll->SetItems(carouselItems, 0);
}

void Panel_LevelSelectView::AdaptScreen() {
    if (!topPanel) {
        return;
    }
    // A notched phone gets the fixed growth and returns, skipping both the safe area and the
    // bottom panel adjustments.
    if (KavoFramWork::GameUtil::IsIPhoneX()) {
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, kNotchTopGrowth});
        return;
    }
    if (contentPanel) {
        // The safe area offset is capped: an offset of 30 grows the top panel by 30, while one of
        // 80 grows it by 50.
        const float drop = std::min(
            KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(*contentPanel), kMaxTopGrowth);
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, drop});
    }
    const Engine::Vector2 ratio = KavoFramWork::GameHelper::GetCanvasRatio();
    if (ratio.y > 1.0f && bottomPanel) {
        const float height = KavoFramWork::UIManager::Instance()->GetCanvasActiveSize().y;
        // Moves the bottom panel by a quarter of the height beyond 1920. On a canvas 2120 high
        // that is (2120 - 1920) * 0.25 = 50 units.
        bottomPanel->SetAnchoredPosition(bottomPanel->GetAnchoredPosition() +
                                         Engine::Vector2{0.0f, (height - 1920.0f) * 0.25f});
    }
}

void Panel_LevelSelectView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    // Subscribed on each show and dropped in OnBeforeHide, so the window reacts to load results
    // just while it is up.
    m_LoadingFinish = KestinGame::UIBridge::onGameLoadingFinish.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args) {
            OnGameLoadingFinish(args);
        });
    // A successful load leaves the content faded to 0, so it has to be made opaque before the
    // window is shown again.
    if (canvasGroup_content) {
        canvasGroup_content->SetAlpha(1.0f);
    }
    // Cleared first, so that a show without usable data does not present the previous picture or
    // its record.
    viewData = nullptr;
    myJigsawPicture.reset();
    if (showData) {
        const std::any data = showData->Get(kViewDataKey);
        // The pointer form of any_cast returns null for an empty or differently typed value
        // instead of throwing; viewData then stays null.
        if (const auto* record = std::any_cast<std::shared_ptr<LevelSelectViewData>>(&data)) {
            viewData = *record;
        }
    }
    if (viewData) {
        // The record may be null, for which each later use tests. It has to be fetched before the
        // texture is loaded and before LocationToLastType, which both read it.
        myJigsawPicture = DataHelper::GetMyPic(levelName());
    }
    if (textureComp) {
        textureComp->LoadPicture(levelName(), myJigsawPicture && myJigsawPicture->isFinished);
    }
    // Opening the daily picture whose unlock date is today counts as having seen it, so the red
    // point goes off. An older daily picture leaves it on.
    if (viewData && viewData->picData && QD::GlobalData::CanShowDailyRedPoint() &&
        viewData->picData->GetPicDataType() == QD::PicDataType::Daily &&
        KavoFramWork::GameUtil::IsSameDay(viewData->picData->GetUnlockDate().ToTimePoint(),
                                          DataHelper::GetDate())) {
        QD::GlobalData::SetCanShowDailyRedPoint(false);
    }
    LocationToLastType();
    ShowNormalOrLoadingPanel(false);
}

void Panel_LevelSelectView::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    // Applies the choice once more now that the window is shown, which also places the highlight
    // and the carousel against the layout as it stands at this point.
    LocationToLastType();
}

// Picks the first size in rising order of priority: a default by the number of saved pictures, the
// server's ladder by active days, the size of the last game played, and above them the record of
// this very picture.
void Panel_LevelSelectView::LocationToLastType() {
    const auto count = static_cast<int>(DataHelper::GetAllMyPics(false).size());
    PelkoMapSizeType base = count > 0 ? PelkoMapSizeType::_64 : PelkoMapSizeType::_36;
    if (const auto ladder = QD::ServerConfigHelper::Get_LevelSelect_Difficulty();
        ladder && !ladder->empty()) {
        const int days = QD::GlobalData::ActiveDateCount();
        // Takes the first step whose day number is not below the active days, so the ladder has to
        // be in ascending order of days. With steps (1, 36), (3, 64) and (7, 100), 2 active days
        // give 64, and 10 days run past the end and take the last step, 100.
        auto step = std::find_if(ladder->begin(), ladder->end(),
                                 [days](const auto& pair) { return pair.first >= days; });
        base = IntNumberToPelkoMapSizeType(step != ladder->end() ? step->second : ladder->back().second);
    }
    PelkoMapSizeType result = base;
    if (myJigsawPicture) {
        // The larger of the two recorded sizes wins. With sizeType _64 and trySizeType _144 the
        // window opens at _144; with trySizeType _36 it opens at _64.
        const bool triedLarger = myJigsawPicture->trySizeType > myJigsawPicture->sizeType &&
                                 myJigsawPicture->trySizeType != PelkoMapSizeType::_36;
        result = triedLarger ? myJigsawPicture->trySizeType : myJigsawPicture->sizeType;
    } else if (const auto last = DataHelper::GetLastPlayRecordInfo(); last && count >= 2) {
        // A picture without a record follows the last game played, but not before two pictures are
        // saved; until then the default or the ladder stands.
        result = last->sizeType;
    }
    // Forced, because the size may equal the one left from an earlier show while the picture is
    // another, so everything must be redrawn. Forcing also skips the sound, as the player has
    // chosen nothing yet.
    SetCurrentSelectedType(result, true);
}

// Unforced calls come from the carousel. The test for an unchanged size ends the round trip in
// which SetCurrentType moves the carousel and the carousel reports the change back, and it keeps
// the sound to real changes.
void Panel_LevelSelectView::SetCurrentSelectedType(PelkoMapSizeType blocksType, bool force) {
    if (!force) {
        if (blocksType == mCurType) {
            return;
        }
        KavoFramWork::SoundManager::Instance()->PlaySound2D(kDifficultySound);
    }
    SetCurrentType(blocksType);
}

void Panel_LevelSelectView::SetCurrentType(PelkoMapSizeType type) {
    // Must be stored before CentreCarouselOn runs, since the carousel's report is compared with
    // it; otherwise that report would look like a new choice.
    mCurType = type;
    RedrawFixedButtons();
    KestinGame::TotalGameCtrl::Instance()->CurSelectMapSize = type;
    CentreCarouselOn(type);
}

void Panel_LevelSelectView::CentreCarouselOn(PelkoMapSizeType type) {
    // The carousel's count shows the chosen size however it was chosen; its centre change finds
    // the size already chosen and does nothing more.
    for (std::size_t i = 0; snapScroll && i < items.size(); ++i) {
        if (items[i] && items[i]->blocksType == type && snapScroll->curSelectIndex() != static_cast<int>(i)) {
            snapScroll->SetCurrentIndex(static_cast<int>(i));
        }
    }
}

// Compares sizes by enum order, so finishing a larger size covers the smaller ones. A picture
// finished at _100 counts as finished at _36 and _64, but not at _144.
bool Panel_LevelSelectView::FinishedAtLeast(PelkoMapSizeType type) const {
    return myJigsawPicture && myJigsawPicture->isFinished && myJigsawPicture->sizeType >= type;
}

void Panel_LevelSelectView::RedrawFixedButtons() {
    for (int i = 0; i < kFixedButtonCount; ++i) {
        FixedButtonParts& parts = fixedButtons[i];
        const bool selected = i == IndexOf(mCurType);
        if (parts.label) {
            parts.label->SetColor(selected ? kSelectedLabel : kOtherLabel);
        }
        // Each button is judged by its own size, not by the chosen one, so several can carry the
        // finished look at once.
        const bool finished = FinishedAtLeast(static_cast<PelkoMapSizeType>(i));
        if (parts.normal) {
            parts.normal->SetActive(!finished);
        }
        if (parts.finished) {
            parts.finished->SetActive(finished);
        }
    }
    if (SelectBGTransform) {
        const int index = IndexOf(mCurType);
        const Engine::Button* button =
            index >= 0 && index < kFixedButtonCount ? fixedButtons[index].button.Get() : nullptr;
        // Copies just the x of the chosen button in world space and keeps the highlight's own y
        // and z. A size without a fixed button puts x at 0.
        Engine::Vector3 at = SelectBGTransform->GetPosition();
        at.x = button != nullptr ? button->GetSceneObject()->GetTransform()->GetPosition().x : 0.0f;
        SelectBGTransform->SetPosition(at);
    }
    if (ImgProgress) {
        ImgProgress->SetFillAmount(ResolutionFillOf(mCurType));
    }
    if (ResolutionText) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(ResolutionText.Get(),
                                                             ResolutionTextOf(mCurType));
    }
    // Exactly one of the two groups is on: save and share for a size already covered by a finished
    // game, the start button for the others.
    const bool finishedHere = FinishedAtLeast(mCurType);
    if (StartGroup) {
        StartGroup->SetActive(!finishedHere);
    }
    if (FinishGroup) {
        FinishGroup->SetActive(finishedHere);
    }
    RefreshSelection();
}

void Panel_LevelSelectView::RefreshSelection() {
    if (shadow) {
        // Unlike FinishedAtLeast, this does not ask whether the picture is finished. With a
        // recorded sizeType of _100, the sizes _36 to _100 pass _xxx and _144 passes itself.
        const bool playedLarger = myJigsawPicture && myJigsawPicture->sizeType >= mCurType;
        shadow->SetShadow(playedLarger ? PelkoMapSizeType::_xxx : mCurType);
    }
    // The record's game continues at the size it was last started at.
    const bool sameSize = myJigsawPicture && myJigsawPicture->trySizeType == mCurType;
    if (btn_txt) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(btn_txt.Get(),
                                                             sameSize ? kContinueKey : kPlayKey);
    }
    if (gem_txt) {
        // The reward is looked up by the position of the size, not by its piece count: _36 asks
        // for entry 0.
        gem_txt->SetText(std::to_string(DataHelper::GetRewardCountBySizeType(IndexOf(mCurType))));
    }
    // Both marks go off before the returns below, so nothing remains from the size or picture
    // shown before.
    if (completeObj) {
        completeObj->SetActive(false);
    }
    if (progressObj) {
        progressObj->GetSceneObject()->SetActive(false);
    }
    if (!myJigsawPicture) {
        return;
    }
    // A finished size shows the complete mark and returns, so the progress bar never appears
    // beside it.
    if (FinishedAtLeast(mCurType)) {
        if (completeObj) {
            completeObj->SetActive(true);
        }
        return;
    }
    // The record holds one progress value, which belongs to the size last tried. With a game under
    // way at _64, choosing _100 shows no bar.
    if (mCurType == myJigsawPicture->trySizeType && progressObj) {
        progressObj->GetSceneObject()->SetActive(true);
        if (progressImage) {
            progressImage->SetFillAmount(myJigsawPicture->progress);
        }
        if (progressTxt) {
            progressTxt->SetText(ProgressTextOf(myJigsawPicture->progress));
        }
    }
}

void Panel_LevelSelectView::OnBtnClick(const std::string& name) {
    for (int i = 0; i < kFixedButtonCount; ++i) {
        // Finds the size by the digits within the button's name; none of the fixed names contains
        // the digits of two sizes. The choice goes straight to SetCurrentType, so it plays no
        // sound and redraws even when the size is unchanged.
        if (name.find(kSizeNames[i]) != std::string::npos) {
            SetCurrentType(static_cast<PelkoMapSizeType>(i));
        }
    }
}

void Panel_LevelSelectView::OnSelectGridChanged(int index) {
    if (index >= 0 && index < static_cast<int>(items.size()) && items[index]) {
        SetCurrentSelectedType(items[index]->blocksType, false);
    }
}

// Moves the carousel and leaves mCurType alone; the size changes when the carousel reports its new
// centre to OnSelectGridChanged.
void Panel_LevelSelectView::OnItemClick(PelkoMapSizeType type) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->blocksType == type) {
            if (snapScroll) {
                snapScroll->SnapMoveTo(static_cast<int>(i), true);
            }
            return;
        }
    }
}

Engine::Button* Panel_LevelSelectView::FixedButton(int index) const {
    return index >= 0 && index < kFixedButtonCount ? fixedButtons[index].button.Get() : nullptr;
}

void Panel_LevelSelectView::OnStartBtnClick() {
    KavoFramWork::SoundManager::Instance()->PlaySound2D(kStartSound);
    // Cleared so that a load stopped earlier cannot silence a failure of this one.
    m_UserAborted = false;
    // Shown before the load is started: if the result came during StartLoading, a later call here
    // would put the loading panel back over it.
    ShowNormalOrLoadingPanel(true);
    GameLoadingCtrl::Instance()->StartLoading(levelName(), mCurType,
                                              viewData ? viewData->customData : nullptr);
}

void Panel_LevelSelectView::ShowNormalOrLoadingPanel(bool showLoading) {
    // OnCloseBtnClick reads this flag to tell a plain close from stopping a load.
    m_LoadingShown = showLoading;
    for (const auto& item : normalItems) {
        if (item) {
            item->SetActive(!showLoading);
        }
    }
    for (const auto& item : loadingItems) {
        if (item) {
            item->SetActive(showLoading);
        }
    }
    if (title) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(title.Get(),
                                                             showLoading ? kLoadingKey : kSelectKey);
    }
    if (!loadingComp) {
        return;
    }
    if (showLoading) {
        // The loading part is shown first and then given the chosen size.
        loadingComp->Show(true);
        loadingComp->SetData(mCurType);
    } else {
        loadingComp->Hide(true);
    }
}

void Panel_LevelSelectView::OnGameLoadingFinish(
    const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args) {
    // The loading panel is left on during the fade, so the size choice does not flash up before
    // the game appears.
    if (args && args->success) {
        FadeOutAndHide();
        return;
    }
    // A load the player left by closing ends as a failure too; it is no failure to report.
    if (!m_UserAborted) {
        PanelView_CommonTipView::CheckToShowView(kNoInternetKey, kTryLaterKey);
    }
    // The mark covers one result. Once that has arrived, the next failure is reported again.
    m_UserAborted = false;
    ShowNormalOrLoadingPanel(false);
}

void Panel_LevelSelectView::FadeOutAndHide() {
    if (!canvasGroup_content) {
        HideView(false);
        return;
    }
    Engine::Ref<Panel_LevelSelectView> self(this);
    Engine::CanvasGroup* group = canvasGroup_content.Get();
    Engine::Tweens::Virtual(group->GetAlpha(), 0.0f, kFadeOutSeconds,
                            [group](float alpha) { group->SetAlpha(alpha); })
        .SetTarget(group)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            // Hidden without the slide, as the content is already invisible. The exit event
            // follows the hide call, so its listeners run after hiding was requested.
            self->HideView(false);
            if (KestinGame::UIBridge::onGameLoadingViewExit.HasSubscribers()) {
                KestinGame::UIBridge::onGameLoadingViewExit.Invoke(
                    std::make_shared<KestinGame::GameLoadingViewExitArgs>());
            }
        });
}

// Does nothing while the window is locked. Otherwise it closes with the slide when no load is
// showing, and during a load it stops the load and returns to the size choice, keeping the window
// open.
void Panel_LevelSelectView::OnCloseBtnClick() {
    if (IsLock()) {
        return;
    }
    if (!m_LoadingShown) {
        HideView(true);
        return;
    }
    // If the loading part refuses to stop, nothing changes: the panel stays up and the load's own
    // result decides what comes next.
    if (loadingComp && loadingComp->StopLoading()) {
        m_UserAborted = true;
        ShowNormalOrLoadingPanel(false);
    }
}

void Panel_LevelSelectView::OnSavePic() {
    // The save and share buttons sit in FinishGroup, which is on just for a finished record; the
    // test covers a click without one.
    if (myJigsawPicture) {
        UILogicController::Instance()->SavePicture(myJigsawPicture->picNameID,
                                                   KestinGame::KGameSettings::mapSize,
                                                   KestinGame::KGameSettings::customData_gameview);
    }
}

void Panel_LevelSelectView::OnSharePic() {
    if (myJigsawPicture) {
        UILogicController::Instance()->SharePicture(myJigsawPicture->picNameID,
                                                    KestinGame::KGameSettings::mapSize,
                                                    KestinGame::KGameSettings::customData_gameview);
    }
}

void Panel_LevelSelectView::HideView(bool ani) {
    // Uses the accessor that does not create a manager, so a late call during shutdown does not
    // bring one back; without a manager there is nothing to hide.
    if (auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, ani, nullptr);
    }
}

void Panel_LevelSelectView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_LoadingFinish.Unsubscribe();
}

// Lets go of the picture and its texture and resets both loading flags, so the next show starts in
// the choosing state.
void Panel_LevelSelectView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    viewData = nullptr;
    if (textureComp) {
        textureComp->ReleasePic();
    }
    if (loadingComp) {
        loadingComp->Hide(true);
    }
    m_LoadingShown = false;
    m_UserAborted = false;
}

}  // namespace PelkoParade::UI
