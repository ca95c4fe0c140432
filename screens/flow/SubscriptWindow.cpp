/*
 * Runs the subscription offer from binding its parts to asking for a purchase. OnInit binds the
 * cells and buttons once; a show then subscribes to VIP level changes and draws prices and
 * selection, and hiding lets that subscription go. A cell tap reaches OnItemClick, which changes
 * m_curType and restyles the cells, while the subscribe button turns m_curType into a product and
 * raises a request on UIBridge. The window does not wait for the outcome; a VIP level change just
 * redraws it.
 */
#include "screens/flow/SubscriptWindow.h"

#include <memory>

#include "data/manager/DataHelper.h"
#include "engine/platform/Application.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<SubscriptWindow>("UI/Prefabs/Store/SubscriptWindow");

constexpr float kNotchGrowth = 88.0f;
constexpr const char* kManageKey =
    "You can manage or cancel the subscription in {0}. After cancellation, you will not receive the refund "
    "for the "
    "current billing period, and you will continue to receive the subscription content. The cancellation "
    "goes into "
    "effect after the period has passed.";

}  // namespace

void SubscriptWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
}

void SubscriptWindow::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    topPanel = BindField<Engine::RectTransform>("Content/Top");
    subBtnsPanel = UIChild::OptionalObject(*this, "Content/Bottom");
    btn_sub = UIChild::OptionalObject(*this, "Content/Bottom/Subscribe");
    tipPanel = UIChild::OptionalObject(*this, "Content/Tip");
    des = UIChild::Optional<Engine::Text>(*this, "Content/List/Description");
    if (topPanel && KavoFramWork::GameUtil::IsIPhoneX()) {
        // Adds to the height the panel has now, so this belongs in one-time setup: a second run
        // would add 176 in total.
        topPanel->SetSizeDelta({topPanel->GetSizeDelta().x, topPanel->GetSizeDelta().y + kNotchGrowth});
    }
    const std::pair<const char*, SubcripteType> cells[] = {
        {"Content/List/Week", SubcripteType::week},
        {"Content/List/Month", SubcripteType::month},
        {"Content/List/Year", SubcripteType::year},
    };
    for (const auto& [path, type] : cells) {
        SubcriptItem* item = BindField<SubcriptItem>(path);
        // A cell the template lacks is skipped and its Ref stays empty, which is why later loops
        // test Item() for null.
        if (item == nullptr) {
            continue;
        }
        // Without this the cell would keep its default type, week, and both show and report the
        // weekly plan.
        item->SetType(type);
        item->Init();
        // The cell stores the handler, so it reaches the window through a Ref and does nothing
        // once Get() gives null, where a raw pointer could dangle.
        Engine::Ref<SubscriptWindow> self(this);
        item->SetClickHandle([self](SubcripteType clicked) {
            if (SubscriptWindow* window = self.Get()) {
                window->OnItemClick(clicked);
            }
        });
        (type == SubcripteType::week ? weekItem : type == SubcripteType::month ? monthItem : yearItem) = item;
    }
    UIChild::OnClick(UIChild::Optional<Engine::Button>(*this, "Content/Top/Close"), this,
                     &SubscriptWindow::OnCloseClick);
    UIChild::OnClick(UIChild::Optional<Engine::Button>(*this, "Content/Bottom/Subscribe"), this,
                     &SubscriptWindow::OnSubscribeClick);
    UIChild::OnClick(UIChild::Optional<Engine::Button>(*this, "Content/Bottom/Privacy"), this,
                     &SubscriptWindow::OnPrivacyClick);
    UIChild::OnClick(UIChild::Optional<Engine::Button>(*this, "Content/Bottom/Terms"), this,
                     &SubscriptWindow::OnTermsClick);
    if (des) {
        // Platforms other than the iPhone, the editor included, get the Google Play wording.
        bool iPhone = Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer;
        KavoFramWork::LocalizationAgent::SetLocalizationText(des.Get(), kManageKey, {iPhone ? "App Store" : "Google Play"});
    }
}

SubcriptItem* SubscriptWindow::Item(SubcripteType type) const {
    return (type == SubcripteType::week    ? weekItem
            : type == SubcripteType::month ? monthItem
                                           : yearItem)
        .Get();
}

void SubscriptWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    // The handler captures this and is held through m_vipChanged, which OnBeforeHide empties; the
    // next show subscribes anew.
    m_vipChanged = KestinGame::GameResponse::Iap::onVipLevelChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::VipLevelChangedArgs>&) {
            Redraw();
            MarkSelected();
        });
    // Drawn again on each show, so the prices are read afresh and the choice kept from an earlier
    // show is marked.
    Redraw();
    MarkSelected();
}

void SubscriptWindow::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_vipChanged = {};
}

// Refresh rewrites the cells' texts but not their colours, so callers follow this with
// MarkSelected.
void SubscriptWindow::Redraw() {
    if (subBtnsPanel) {
        subBtnsPanel->SetActive(true);
    }
    if (btn_sub) {
        btn_sub->SetActive(true);
    }
    if (tipPanel) {
        tipPanel->SetActive(false);
    }
    for (SubcripteType type : {SubcripteType::week, SubcripteType::month, SubcripteType::year}) {
        if (SubcriptItem* item = Item(type)) {
            item->Refresh();
        }
    }
}

void SubscriptWindow::MarkSelected() {
    for (SubcripteType type : {SubcripteType::week, SubcripteType::month, SubcripteType::year}) {
        if (SubcriptItem* item = Item(type)) {
            // Cells get the same chosen plan and compare it with their own type, so the old choice
            // goes dark in the pass that lights the new one.
            item->SetSelect(m_curType);
        }
    }
}

void SubscriptWindow::OnItemClick(SubcripteType type) {
    // A tap on the plan already chosen changes nothing, and a locked window keeps its choice.
    if (IsLock() || type == m_curType) {
        return;
    }
    m_curType = type;
    MarkSelected();
}

void SubscriptWindow::OnSubscribeClick() {
    if (IsLock() || !KestinGame::UIBridge::onRequestPurchaseProduct.HasSubscribers()) {
        return;
    }
    auto args = std::make_shared<KestinGame::RequestPurchaseProductArgs>();
    args->productName = SubcriptItem::ProductOf(m_curType);
    // Without a table row the request still goes out with the product name, leaving productId and
    // isDiscount at their defaults.
    if (std::optional<QD::IapMap> row = QD::DataHelper::GetIapMapByProductName(args->productName)) {
        args->productId = row->c_iapId;
        args->isDiscount = row->isDiscount;
    }
    KestinGame::UIBridge::onRequestPurchaseProduct.Invoke(args);
}

void SubscriptWindow::OnCloseClick() {
    // The background mask and the back key come through here too, so the lock holds against them
    // as well.
    if (!IsLock()) {
        HideView();
    }
}

void SubscriptWindow::OnPrivacyClick() {
    KavoFramWork::GameHelper::OpenUrl_PrivacyPolicy();
}

void SubscriptWindow::OnTermsClick() {
    KavoFramWork::GameHelper::OpenUrl_TermsService();
}

void SubscriptWindow::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                     std::function<void()> onComplete) {
    // onComplete is moved into the helper and not called here, so reporting the end of the slide
    // is left to it.
    KavoFramWork::UITweenHelper::ScreenRightToCenter(content ? content->GetSceneObject() : nullptr, BgMask(),
                                                     std::move(onComplete));
}

void SubscriptWindow::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                    std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(content ? content->GetSceneObject() : nullptr, BgMask(),
                                                     std::move(onComplete));
}

}  // namespace PelkoParade::UI
