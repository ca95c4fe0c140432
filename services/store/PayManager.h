#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/manager/IStoreLink.h"
#include "engine/platform/Application.h"
#include "framework/core/events/RequestPurchaseProductArgs.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"
#include "services/bridge/SDKDefine.h"
#include "services/store/IapMapConfigData.h"
#include "services/store/ProductInfo.h"
#include "services/store/QelDataProxy.h"

namespace KestinGame::QD {

// The store manager: owns the catalogue and the purchase record, keeps the prices a store
// reported, takes purchase requests and turns a store's results into grants, once per order id (a
// success without an order id is refused as a failure). No store is
// connected here: a store (or a test) delivers results through OnPayCallBack and OnPayCanceled.
// Main thread only.
class PayManager final : public KavoFramWork::SceneSingleton<PayManager> {
public:
    using PayResultInfo = SDK::SDKDefine::PayResultInfo;

    // A store result waiting until the player data is ready.
    struct PayCallbackEvent {
        PayResultInfo payResultInfo;
    };

    const IapMapConfigData& iapMapConfigData() const { return m_iapMapConfigData; }
    QelDataProxy& PurchaseRecord() { return m_qelData; }
    bool IsReceiveSubQueryData() const { return m_isReceiveSubQueryData; }
    const std::vector<std::string>& SubOrderList() const { return m_subOrderList; }
    // The platform the grant rules follow; the engine's by default.
    void SetPlatform(Engine::RuntimePlatform platform) { m_platform = platform; }

    void OnPurchaseProduct(const std::shared_ptr<RequestPurchaseProductArgs>& args);
    void OnPayCallBack(const PayResultInfo& result);
    void OnPayCanceled();

    const ProductInfo* GetProductInfo(const std::string& productId) const;
    std::optional<std::string> GetProductShowPrice(ProductName name) const;
    std::optional<std::string> GetProductShowPrice(const std::string& productId) const;
    float GetProductPriceValue(ProductName name) const;
    float GetProductPriceValue(const std::string& productId) const;
    std::string GetProductPriceSymbol(ProductName name) const;
    std::string GetProductPriceSymbol(const std::string& productId) const;
    std::optional<std::string> GetProductDiscountPrice(const std::string& productId) const;
    float GetProductDiscountRate(const std::string& productId) const;
    std::optional<std::string> GetProductName(const std::string& productId) const;
    std::optional<std::string> GetProductCurrency(const std::string& productId) const;
    const ProductOfferInfo* GetProductOfferInfo(const std::string& productId, int offerIndex,
                                                bool checkUsable) const;
    bool CheckSubProductIsAlreadyUseDiscount(const std::string& productId) const;

    // Whether the one-second flag after a result is still up.
    bool IsPayFlagTimerRunning() const { return m_StartRemovePayFlagTimer; }
    void UpdateRemovePayFlagTimer(float deltaTime);

protected:
    void OnInit() override;
    void Update() override;
    void OnDestroy() override;

private:
    class StoreLink;

    void HandleResult(const PayResultInfo& result);
    void _PaySuccessWithProductID(const std::string& productId, const PayResultInfo& result);
    void GrantRow(const IapMap& row, const PayResultInfo& result);
    void _CallPayFinish(bool success, const std::string& productId, PayType payType,
                        const std::string& orderId, const std::string& errorMsg);
    void _CallPayCancel();
    void _StartRemovePayFlagTimer();
    void _StopRemovePayFlagTimer();
    static bool IsDataReady();

    IapMapConfigData m_iapMapConfigData;
    QelDataProxy m_qelData;
    std::map<std::string, ProductInfo> m_ProductDic;
    std::deque<PayCallbackEvent> m_PayCallbackEventQueue;
    bool m_StartRemovePayFlagTimer = false;
    float m_RemovePayFlagTimer = 0.0f;
    bool m_isReceiveSubQueryData = false;
    std::vector<std::string> m_subOrderList;
    std::vector<std::string> m_normalProductList;
    std::vector<std::string> m_subProductList;
    std::shared_ptr<RequestPurchaseProductArgs> m_purchaseProductArgs;
    std::vector<std::string> m_AlreadyUseDiscountSubProductIds;
    Engine::RuntimePlatform m_platform = Engine::Application::GetPlatform();
    std::shared_ptr<StoreLink> m_link;
    std::vector<KavoFramWork::Subscription> m_subscriptions;
};

}  // namespace KestinGame::QD
