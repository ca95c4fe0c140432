/*
 * Turns the store's purchase results into grants, tips and pay events, and answers price questions
 * for the rest of the game. A request is checked and remembered; its result arrives through
 * OnPayCallBack, which handles it at once or queues it until the player data is up, when Update
 * takes it on. HandleResult grants each order id once and then tells the subscribers how it ended.
 * The price getters prefer the store's record in m_ProductDic and, for the price, its value and
 * its symbol, fall back to the built-in catalogue.
 */
#include "services/store/PayManager.h"

#include <algorithm>

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataLinks.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "services/ads/AdManager.h"
#include "services/seams/ServiceTips.h"

namespace KestinGame::QD {

using PelkoParade::QD::DataHelper;
using PelkoParade::QD::PropChangedReason;

namespace {

constexpr float kPayFlagSeconds = 1.0f;
constexpr float kFailTipSeconds = 2.0f;
// What the player sees of a failed purchase; the store's own text goes to the log only.
constexpr const char* kPayFailedKey = "Purchase failed, please try again later.";
constexpr const char* kNoOrderIdError = "the store's result has no order id";

}  // namespace

// The data facade's door to the manager; answers nothing once the manager is gone.
class PayManager::StoreLink final : public PelkoParade::QD::IStoreLink {
public:
    explicit StoreLink(PayManager& owner) : m_owner(owner) {}

    std::optional<std::string> GetProductShowPrice(ProductName product) const override {
        return m_owner.GetProductShowPrice(product);
    }
    std::optional<std::string> GetProductShowPrice(const std::string& productId) const override {
        return m_owner.GetProductShowPrice(productId);
    }
    float GetProductPriceValue(ProductName product) const override {
        return m_owner.GetProductPriceValue(product);
    }
    float GetProductPriceValue(const std::string& productId) const override {
        return m_owner.GetProductPriceValue(productId);
    }
    std::string GetProductPriceSymbol(ProductName product) const override {
        return m_owner.GetProductPriceSymbol(product);
    }
    std::string GetProductPriceSymbol(const std::string& productId) const override {
        return m_owner.GetProductPriceSymbol(productId);
    }
    std::optional<IapMap> GetIapMapByProductId(const std::string& productId) const override {
        // The row is copied into the answer, so callers of the facade hold no pointer into the
        // catalogue, which Init rebuilds.
        const IapMap* row = m_owner.m_iapMapConfigData.GetIapProductInfo(productId);
        return row ? std::optional<IapMap>(*row) : std::nullopt;
    }
    std::optional<IapMap> GetIapMapByProductName(ProductName product) const override {
        const IapMap* row = m_owner.m_iapMapConfigData.GetIapProductInfo(product);
        return row ? std::optional<IapMap>(*row) : std::nullopt;
    }
    std::optional<PackageReward> GetProductReward(ProductType type, int typeValue) const override {
        const PackageReward* reward = m_owner.m_iapMapConfigData.GetPackageRewardConfig(type, typeValue);
        return reward ? std::optional<PackageReward>(*reward) : std::nullopt;
    }

private:
    // A plain reference, so the link must not be used after the manager is gone; OnDestroy gives
    // up the manager's share of it.
    PayManager& m_owner;
};

void PayManager::OnInit() {
    m_iapMapConfigData.Init();
    m_normalProductList.clear();
    // These ids must match the catalogue's rows. An id missing here would still be granted, but it
    // would not be noted as a subscription order.
    m_subProductList = {"sorvin_weekly_subscription", "sorvin_monthly_subscription",
                        "sorvin_yearly_subscription"};
    if (const std::vector<ProductInfo>* cached = m_iapMapConfigData.GetProductInfoList()) {
        for (const ProductInfo& info : *cached) {
            // Cached prices fill gaps only: a record already in the dictionary stays, and of two
            // cached records with the same id the first wins.
            if (!info.productID.empty() && !m_ProductDic.contains(info.productID)) {
                m_ProductDic[info.productID] = info;
            }
        }
    }
    m_link = std::make_shared<StoreLink>(*this);
    PelkoParade::QD::DataLinks::SetStore(m_link);
    m_qelData.Init();
    m_qelData.Load();
    m_subscriptions.push_back(UIBridge::onRequestPurchaseProduct.Subscribe(
        this, [this](const std::shared_ptr<RequestPurchaseProductArgs>& args) { OnPurchaseProduct(args); }));
    m_subscriptions.push_back(UIBridge::onRecoverPurchaseItem.Subscribe(
        this, [](const std::shared_ptr<RecoverPurchaseItemArgs>&) {}));
    m_subscriptions.push_back(GameResponse::Common::onEnterTomorrow.Subscribe(
        this, [this](const std::shared_ptr<EnterTomorrowArgs>&) {
            // A new day makes the known subscription orders stale. Until the next successful
            // subscription sets the flag again, iPhone offers asked for with checkUsable answer
            // null.
            m_isReceiveSubQueryData = false;
            m_subOrderList.clear();
        }));
}

void PayManager::OnDestroy() {
    // The handlers registered in OnInit capture this, so their subscriptions must not outlive the
    // manager.
    m_subscriptions.clear();
    m_link.reset();
}

// Both conditions are needed, as grants write into the player's data: the data manager must exist
// and its loading must be finished.
bool PayManager::IsDataReady() {
    return PelkoParade::QD::DataManager::InstanceNotAutoCreate() != nullptr &&
           PelkoParade::QD::GlobalData::dataInitFinished;
}

void PayManager::OnPurchaseProduct(const std::shared_ptr<RequestPurchaseProductArgs>& args) {
    if (!args) {
        return;
    }
    // The two kinds of request are identified differently: a discounted one by its store id, a
    // normal one by its product name.
    if (args->isDiscount) {
        if (m_iapMapConfigData.GetDiscountIapInfo(args->productId) == nullptr) {
            Engine::Log::Error("PayManager: no discount entry for the product " + args->productId);
            return;
        }
    } else if (m_iapMapConfigData.GetIapProductInfo(args->productName) == nullptr) {
        Engine::Log::Error("PayManager: no catalogue entry for the product name " +
                           std::to_string(static_cast<int>(args->productName)));
        return;
    }
    // Kept so that a later success can run the request's handler. A new request replaces the one
    // held, and a refused one leaves it untouched.
    m_purchaseProductArgs = args;
    if (AdCooldownControl* cooldown = AdManager::cooldownControl()) {
        cooldown->StartCooldown_OpenAD();
    }
}

void PayManager::OnPayCallBack(const PayResultInfo& result) {
    if (!IsDataReady()) {
        // A result that arrives before the player data is up is kept, not dropped, because the
        // purchase has already been made.
        m_PayCallbackEventQueue.push_back({result});
        return;
    }
    _StartRemovePayFlagTimer();
    HandleResult(result);
}

void PayManager::HandleResult(const PayResultInfo& result) {
    // Grants are kept once per order id: a success without one could be replayed without end, so
    // it is refused as a failure.
    const bool success = result.success && !result.orderId.empty();
    // The field data has two meanings: the product id on success and the store's error text on
    // failure. It is therefore read as an error only when the store itself reported one.
    const std::string error = success          ? std::string()
                              : result.success ? std::string(kNoOrderIdError)
                                               : result.data;
    // Looked up only for an accepted success, so a failure goes out with the pay type Unknown, as
    // does a product without a row.
    const IapMap* row = success ? m_iapMapConfigData.GetIapProductInfo(result.data) : nullptr;
    PayType payType = row ? row->payType : PayType::Unknown;
    if (success && !result.data.empty()) {
        // A repeated delivery of the same order skips the grant but is still announced as a
        // success below, so a waiting screen gets its answer.
        if (m_qelData.IsOrderGranted(result.orderId)) {
            Engine::Log::Info("PayManager: the order " + result.orderId + " was granted before");
        } else {
            _PaySuccessWithProductID(result.data, result);
            // Marked after the grant: if granting throws, the order stays open and a new delivery
            // can still be honoured. Marked first, the player could lose what was paid for.
            m_qelData.MarkOrderGranted(result.orderId);
        }
    } else if (!success) {
        // For a success refused for its missing order id, the reason comes from here; otherwise it
        // is the store's own text in pInfo.
        Engine::Log::Warning("PayManager: purchase failed: " + (result.success ? error : result.pInfo));
        ServiceTips::ShowTip(kPayFailedKey, kFailTipSeconds);
    }
    _CallPayFinish(success, success ? result.data : std::string(), payType, result.orderId, error);
}

void PayManager::_PaySuccessWithProductID(const std::string& productId, const PayResultInfo& result) {
    if (std::find(m_subProductList.begin(), m_subProductList.end(), productId) != m_subProductList.end()) {
        m_subOrderList.push_back(productId);
        // Lets GetProductOfferInfo judge whether an iPhone offer can still be used; without a
        // subscription result that remains unknown.
        m_isReceiveSubQueryData = true;
    }
    if (const IapMap* row = m_iapMapConfigData.GetIapProductInfo(productId)) {
        // Recorded before the branch, so discounted and restored purchases are recorded too,
        // although they may grant no props.
        m_qelData.RecordIapInfo(*row);
        if (row->isDiscount) {
            Engine::Log::Info("PayManager: discounted products grant nothing yet");
        } else {
            GrantRow(*row, result);
        }
    }
    if (m_purchaseProductArgs) {
        // The request is taken out of the member before its handler runs. A handler that starts
        // another purchase can then store its own request without having it cleared afterwards.
        std::shared_ptr<RequestPurchaseProductArgs> args = std::move(m_purchaseProductArgs);
        m_purchaseProductArgs.reset();
        if (args->onPaySuccessHandler) {
            args->onPaySuccessHandler();
        }
    }
}

void PayManager::GrantRow(const IapMap& row, const PayResultInfo& result) {
    // A restore gives back what lasts (the subscription level), never the props bought with it.
    bool restore = result.type == SDK::SDKDefine::PayResultType::RestorePay;
    const PackageReward* reward = m_iapMapConfigData.GetPackageRewardConfig(row.productType, row.c_typeValue);
    if (row.productType == ProductType::Subscription) {
        if (!restore && reward && (reward->gemCount > 0 || reward->hintCount > 0)) {
            // The hint count goes before the gem count here, and both are plain numbers, so a swap
            // would compile without a warning.
            DataHelper::AddMultiPropCount(reward->hintCount, reward->gemCount, PropChangedReason::PurchaseSub,
                                          true);
        }
        // Runs for purchases and restores alike and even without a reward entry. The type value is
        // the level: 1 weekly, 2 monthly, 3 yearly.
        m_qelData.BuyVipLevel(row.c_typeValue);
    } else if (row.productType == ProductType::NormalPackage && reward && !restore) {
        if (reward->gemCount > 0) {
            DataHelper::AddPropCount(PropType::Gem, reward->gemCount, PropChangedReason::Purchase, false,
                                     false);
        }
        if (reward->hintCount > 0) {
            DataHelper::AddPropCount(PropType::Hint, reward->hintCount, PropChangedReason::Purchase, false,
                                     false);
        }
    }
}

void PayManager::OnPayCanceled() {
    _StartRemovePayFlagTimer();
    _CallPayCancel();
}

void PayManager::_CallPayFinish(bool success, const std::string& productId, PayType payType,
                                const std::string& orderId, const std::string& errorMsg) {
    // Without listeners there is no need to build the arguments. The grant has been made by then,
    // so it does not depend on anyone listening.
    if (!GameResponse::Common::OnPayFinish.HasSubscribers()) {
        return;
    }
    auto args = std::make_shared<PayFinishArgs>();
    args->productId = productId;
    args->orderId = orderId;
    args->result = success ? PayFinishArgs::PayResult::Success : PayFinishArgs::PayResult::Failed;
    args->payType = payType;
    args->errorMsg = errorMsg;
    GameResponse::Common::OnPayFinish.Invoke(args);
}

void PayManager::_CallPayCancel() {
    if (!GameResponse::Common::OnPayFinish.HasSubscribers()) {
        return;
    }
    auto args = std::make_shared<PayFinishArgs>();
    // Only the outcome is filled in; product, order and error text keep their defaults, so
    // listeners must look at the result first.
    args->result = PayFinishArgs::PayResult::Cancel;
    GameResponse::Common::OnPayFinish.Invoke(args);
}

void PayManager::Update() {
    // One queued result is handled per call, so three waiting purchases take three updates. Each
    // is removed from the queue before it is handled, so whatever its listeners trigger can't meet
    // it there again.
    if (!m_PayCallbackEventQueue.empty() && IsDataReady()) {
        PayCallbackEvent queued = std::move(m_PayCallbackEventQueue.front());
        m_PayCallbackEventQueue.pop_front();
        HandleResult(queued.payResultInfo);
    }
    UpdateRemovePayFlagTimer(Engine::Time::DeltaTime());
}

void PayManager::_StartRemovePayFlagTimer() {
    // Starting while the timer runs sets it back to zero, so the time counts from the latest
    // result or cancellation.
    m_StartRemovePayFlagTimer = true;
    m_RemovePayFlagTimer = 0.0f;
}

void PayManager::_StopRemovePayFlagTimer() {
    m_StartRemovePayFlagTimer = false;
    m_RemovePayFlagTimer = 0.0f;
}

void PayManager::UpdateRemovePayFlagTimer(float deltaTime) {
    if (!m_StartRemovePayFlagTimer) {
        return;
    }
    m_RemovePayFlagTimer += deltaTime;
    // The timer adds up frame times and stops at the first update that reaches one second: with
    // frames of 0.4 seconds it passes 0.4 and 0.8 and stops at 1.2.
    if (m_RemovePayFlagTimer >= kPayFlagSeconds) {
        _StopRemovePayFlagTimer();
    }
}

// Looks only at the store's records, never at the catalogue; null, also for an empty id, tells the
// getters below to use their fallback.
const ProductInfo* PayManager::GetProductInfo(const std::string& productId) const {
    auto found = productId.empty() ? m_ProductDic.end() : m_ProductDic.find(productId);
    return found != m_ProductDic.end() ? &found->second : nullptr;
}

std::optional<std::string> PayManager::GetProductShowPrice(ProductName name) const {
    const IapMap* row = m_iapMapConfigData.GetIapProductInfo(name);
    return row ? GetProductShowPrice(row->c_iapId) : std::nullopt;
}

std::optional<std::string> PayManager::GetProductShowPrice(const std::string& productId) const {
    if (productId.empty()) {
        return std::nullopt;
    }
    // A record without a price text does not count, so the catalogue's default price is shown
    // instead of a blank.
    if (const ProductInfo* info = GetProductInfo(productId); info && !info->price.empty()) {
        return info->price;
    }
    const IapMap* row = m_iapMapConfigData.GetIapProductInfo(productId);
    return row ? std::optional<std::string>(row->GetDefaultPrice()) : std::nullopt;
}

float PayManager::GetProductPriceValue(ProductName name) const {
    const IapMap* row = m_iapMapConfigData.GetIapProductInfo(name);
    return row ? GetProductPriceValue(row->c_iapId) : 0.0f;
}

float PayManager::GetProductPriceValue(const std::string& productId) const {
    // Here a record wins whatever its value. The catalogue's US price, such as 24.99 for the
    // yearly plan, is used only when there is no record, and 0 when there is no row either.
    if (const ProductInfo* info = GetProductInfo(productId)) {
        return info->priceValue;
    }
    const IapMap* row = m_iapMapConfigData.GetIapProductInfo(productId);
    return row ? row->c_usPrice : 0.0f;
}

std::string PayManager::GetProductPriceSymbol(ProductName name) const {
    const IapMap* row = m_iapMapConfigData.GetIapProductInfo(name);
    // An unknown product name gives an empty symbol, not an error, so text put together from it
    // stays valid.
    return row ? GetProductPriceSymbol(row->c_iapId) : std::string();
}

std::string PayManager::GetProductPriceSymbol(const std::string& productId) const {
    if (const ProductInfo* info = GetProductInfo(productId)) {
        return info->priceSymbol;
    }
    const IapMap* row = m_iapMapConfigData.GetIapProductInfo(productId);
    return row ? row->c_symbol : std::string();
}

std::optional<std::string> PayManager::GetProductDiscountPrice(const std::string& productId) const {
    if (productId.empty()) {
        return std::nullopt;
    }
    const ProductInfo* info = GetProductInfo(productId);
    if (!info) {
        const IapMap* row = m_iapMapConfigData.GetIapProductInfo(productId);
        return row ? std::optional<std::string>(row->GetDefaultPrice()) : std::nullopt;
    }
    // The reduced price needs both the flag and a text; otherwise the regular price of the record
    // is answered as it stands.
    return info->isPriceOff && !info->offPrice.empty() ? info->offPrice : info->price;
}

float PayManager::GetProductDiscountRate(const std::string& productId) const {
    const ProductInfo* info = GetProductInfo(productId);
    // offRate has meaning only while isPriceOff is set, so a rate left in the record is not passed
    // on without it.
    return info && info->isPriceOff ? info->offRate : 0.0f;
}

std::optional<std::string> PayManager::GetProductName(const std::string& productId) const {
    const ProductInfo* info = GetProductInfo(productId);
    // Only the store knows the display name, so there is no fallback to the catalogue; none means
    // the store has not reported the product.
    return info ? std::optional<std::string>(info->productName) : std::nullopt;
}

std::optional<std::string> PayManager::GetProductCurrency(const std::string& productId) const {
    const ProductInfo* info = GetProductInfo(productId);
    return info ? std::optional<std::string>(info->currencyCode) : std::nullopt;
}

const ProductOfferInfo* PayManager::GetProductOfferInfo(const std::string& productId, int offerIndex,
                                                        bool checkUsable) const {
    const ProductInfo* info = GetProductInfo(productId);
    if (!info) {
        return nullptr;
    }
    // Android keeps a list of offers, so offerIndex counts and checkUsable does not: index 2 needs
    // at least three offers. The sign is tested before the cast, which would turn -1 into a huge
    // number.
    if (m_platform == Engine::RuntimePlatform::Android) {
        return offerIndex >= 0 && info->offerInfo_android.size() > static_cast<std::size_t>(offerIndex)
                   ? &info->offerInfo_android[static_cast<std::size_t>(offerIndex)]
                   : nullptr;
    }
    // An iPhone product has at most one offer here, so offerIndex is ignored. With checkUsable it
    // also needs a known subscription result and a discount not yet used.
    if (m_platform == Engine::RuntimePlatform::IPhonePlayer && info->offerInfo_ios) {
        bool usable =
            !checkUsable || (m_isReceiveSubQueryData && !CheckSubProductIsAlreadyUseDiscount(productId));
        return usable ? &*info->offerInfo_ios : nullptr;
    }
    return nullptr;
}

bool PayManager::CheckSubProductIsAlreadyUseDiscount(const std::string& productId) const {
    if (productId.empty()) {
        return false;
    }
    auto used = [this](const std::string& id) {
        return std::find(m_AlreadyUseDiscountSubProductIds.begin(), m_AlreadyUseDiscountSubProductIds.end(),
                         id) != m_AlreadyUseDiscountSubProductIds.end();
    };
    const ProductInfo* info = GetProductInfo(productId);
    // Without a group only the product's own id counts. Going on with an empty group would tie
    // together all products that have none, and one used discount would block the others.
    if (!info || info->subscriptionGroupId.empty()) {
        return used(productId);
    }
    // A discount used on one product counts for its whole subscription group: if weekly and yearly
    // share a group and the weekly offer was used, the yearly one answers true as well.
    return std::any_of(m_ProductDic.begin(), m_ProductDic.end(), [&](const auto& entry) {
        return entry.second.subscriptionGroupId == info->subscriptionGroupId && used(entry.second.productID);
    });
}

}  // namespace KestinGame::QD
