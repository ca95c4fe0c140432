/*
 * Builds the data proxies, connects them to the saver and the loaders, and loads them in a
 * start-up routine. OnInit puts the built-in proxies and those from the registered makers into
 * DataArray, which fixes the load order, and into DicData, which finds a proxy by class. LoadData
 * passes two waits, loads the array in order and then sets the flag that the saver's ready test
 * reads. Register the makers before anything calls Instance(), since OnInit reads them once.
 */
#include "data/manager/DataManager.h"

#include <string>
#include <typeinfo>

#include "data/globals/GlobalData.h"
#include "data/language/LanguageProxy.h"
#include "data/manager/DataEvents.h"
#include "data/manager/DataLinks.h"
#include "data/manager/INetPictureDataProxy.h"
#include "data/manager/PicTextureDataSource.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/player/DailyRewardDataProxy.h"
#include "data/player/DirtyDataProxy.h"
#include "data/player/PlayerDataProxy.h"
#include "data/player/UserPropDataProxy.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/kernel/TemplateIEnumerator.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/DataSaver.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/TextureLoadManager.h"

namespace PelkoParade::QD {

namespace {

using KavoFramWork::TemplateIEnumerator;
using KestinGame::GameResponse;

DataManager::ContentProxyMakers& Makers() {
    static DataManager::ContentProxyMakers makers;
    return makers;
}

}  // namespace

// Releasing m_Alive expires the weak copies held by pending callbacks, which then leave the dead
// manager alone.
DataManager::~DataManager() = default;

void DataManager::SetContentProxyMakers(ContentProxyMakers makers) {
    Makers() = std::move(makers);
}

void DataManager::ConnectDataSaver() {
    KavoFramWork::DataSaver* saver = KavoFramWork::DataSaver::Instance();
    if (saver == nullptr) {
        return;
    }
    // Both callbacks look the manager up on each call, so a save after its end gets an empty list
    // instead of a dangling pointer.
    saver->SetSaveList([] {
        DataManager* manager = InstanceNotAutoCreate();
        return manager != nullptr ? manager->GetSaveList() : std::vector<Proxy*>{};
    });
    saver->SetDataReady([] { return InstanceNotAutoCreate() != nullptr && GlobalData::dataInitFinished; });
}

void DataManager::ConnectLoaders() {
    // Instance() may make the manager here, so the content makers must already be registered.
    DataManager* manager = Instance();
    KavoFramWork::NetUrlDefine::SetAssetUrlSource(manager->GetDataShared<NetAssetDataProxy>());
    KavoFramWork::TextureLoadManager::SetDataSource(manager->m_PicTextureDataSource);
}

void DataManager::OnInit() {
    const ContentProxyMakers& makers = Makers();
    auto make = [](const Maker& maker) { return maker ? maker() : nullptr; };
    m_Content = {make(makers.netBackupPictures), make(makers.netPictures), make(makers.netBanners),
                 make(makers.netDaily), make(makers.netFeatures)};
    DataArray = {std::make_shared<LanguageProxy>(),
                 std::make_shared<PlayerDataProxy>(),
                 std::make_shared<UserPropDataProxy>(),
                 std::make_shared<MD5ConfigDataProxy>(),
                 std::make_shared<DailyRewardDataProxy>(),
                 std::make_shared<NetAssetDataProxy>(),
                 m_Content.netBackupPictures,
                 m_Content.netPictures,
                 m_Content.netBanners,
                 m_Content.netDaily,
                 m_Content.netFeatures,
                 std::make_shared<DirtyDataProxy>()};
    // A missing maker left a null entry; it must go before the loop below, which dereferences each
    // proxy.
    std::erase(DataArray, nullptr);
    m_PicTextureDataSource = std::make_shared<PicTextureDataSource>();
    DicData.clear();
    // typeid on the dereferenced pointer gives the proxy's real class, the key GetData asks for. A
    // proxy enters the map after its own Init, so during Init GetData finds just the proxies
    // placed before it.
    for (const std::shared_ptr<Proxy>& proxy : DataArray) {
        proxy->Init();
        DicData.emplace(std::type_index(typeid(*proxy)), proxy);
    }
}

void DataManager::UpdateProxys(float) {}

UserPropDataProxy* DataManager::userPropData() const {
    return GetData<UserPropDataProxy>();
}

INetPictureDataProxy* DataManager::netPicureDataProxy() const {
    // Searched by interface, because DicData is keyed by concrete class and would not find it.
    return FindProxy<INetPictureDataProxy>();
}

MD5ConfigDataProxy* DataManager::m_MD5ConfigDataProxy() const {
    return GetData<MD5ConfigDataProxy>();
}

std::vector<DataManager::Proxy*> DataManager::GetSaveList() const {
    std::vector<Proxy*> list{
        GetData<PlayerDataProxy>(),   GetData<UserPropDataProxy>(),    GetData<MD5ConfigDataProxy>(),
        GetData<NetAssetDataProxy>(), GetData<DailyRewardDataProxy>(), m_Content.netBackupPictures.get(),
        m_Content.netPictures.get(),  m_Content.netDaily.get(),        m_Content.netBanners.get(),
        m_Content.netFeatures.get(),  GetData<DirtyDataProxy>()};
    // Drops the content places that had no maker. The remaining pointers do not own their proxies,
    // so they are good only while the manager lives.
    std::erase(list, nullptr);
    return list;
}

Engine::Routine DataManager::LoadData(std::function<void()> onFinish) {
    // The game values are refreshed from the remote values, so those get their chance to arrive
    // first.
    co_await WaitForRemoteConfig();
    co_await WaitForGameValues();
    DataEvents::Raise(GameResponse::Common::onDataInitStart);
    // Loading fills the bar to 0.9: with twelve proxies each adds 0.075, and the last tenth
    // follows after the loop.
    const float step = DataArray.empty() ? 0.0f : 0.9f / static_cast<float>(DataArray.size());
    float progress = 0.0f;
    // The loop is suspended inside DataArray at each co_await, so the array must not change while
    // loading.
    for (const std::shared_ptr<Proxy>& proxy : DataArray) {
        std::string what = "DataManager: loading " + KavoFramWork::TypeName::Short(typeid(*proxy));
        Engine::Guard(what.c_str(), [&proxy] { proxy->Load(); });
        if (proxy->IsDone()) {
            co_await proxy->Run();
        } else {
            Engine::Log::Error(what + " did not finish; the load goes on without it");
        }
        progress += step;
        RaiseProgress(progress);
    }
    RaiseProgress(1.0f);
    // Set before the finish event, so its listeners and onFinish already see the data as ready.
    dataFinished = true;
    GlobalData::dataInitFinished = true;
    DataEvents::Raise(GameResponse::Common::onDataInitFinish);
    if (onFinish) {
        onFinish();
    }
}

// Ends on whichever comes first, the remote values or the timer. Values after 3 s finish the wait
// and set mEnterFlag, so the timer does nothing at 7 s; without values, or without a registered
// link, the timer finishes it.
Engine::Routine DataManager::WaitForRemoteConfig() {
    std::weak_ptr<bool> alive = m_Alive;
    auto wait = TemplateIEnumerator::Create([this,
                                             alive](const std::shared_ptr<TemplateIEnumerator>& handle) {
        std::weak_ptr<TemplateIEnumerator> weakHandle = handle;
        if (std::shared_ptr<IRemoteGameValues> values = DataLinks::RemoteGameValues()) {
            values->InitRemoteConfig([this, alive, weakHandle] {
                // The manager may be gone by now, so this test must come before the write to
                // mEnterFlag, a member.
                if (alive.expired()) {
                    return;
                }
                if (std::shared_ptr<TemplateIEnumerator> pending = weakHandle.lock()) {
                    pending->Finished();
                }
                Engine::Log::Info("enter success");
                mEnterFlag = true;
            });
        }
        KavoFramWork::RoutineController::DelayDoAction(kRemoteConfigWaitSeconds, [this, alive, weakHandle] {
            if (alive.expired() || mEnterFlag) {
                return;
            }
            if (std::shared_ptr<TemplateIEnumerator> pending = weakHandle.lock()) {
                pending->Finished();
            }
            Engine::Log::Info("enter timeout");
        });
    });
    co_await wait;
}

// No timer here: the load goes on once InitGameValues calls back, or at once without a link. The
// callbacks use no member, so they need no alive test.
Engine::Routine DataManager::WaitForGameValues() {
    auto wait = TemplateIEnumerator::Create([](const std::shared_ptr<TemplateIEnumerator>& handle) {
        std::shared_ptr<IRemoteGameValues> values = DataLinks::RemoteGameValues();
        if (!values) {
            handle->Finished();
            return;
        }
        std::weak_ptr<TemplateIEnumerator> weakHandle = handle;
        values->InitGameValues([weakHandle] {
            if (std::shared_ptr<TemplateIEnumerator> pending = weakHandle.lock()) {
                pending->Finished();
            }
        });
    });
    co_await wait;
}

void DataManager::RaiseProgress(float progress) const {
    auto& event = GameResponse::Common::onInitDataLoadProgress;
    if (event.HasSubscribers()) {
        event.Invoke(KestinGame::InitDataLoadProgressArgs{progress});
    }
}

}  // namespace PelkoParade::QD
