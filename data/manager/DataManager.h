#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

class INetPictureDataProxy;
class MD5ConfigDataProxy;
class PicTextureDataSource;
class UserPropDataProxy;

// Owns the twelve data proxies: makes them in their fixed order when it is made, registers each
// under its class, loads them one after the other in a start-up routine that first waits for the
// remote configuration (at most 7 s of game time) and the game values, and raises the data-init
// start, progress and finish events. Main thread only.
class DataManager final : public KavoFramWork::Singleton<DataManager> {
public:
    using Proxy = KavoFramWork::BaseDataProxy;
    using Maker = std::function<std::shared_ptr<Proxy>()>;

    // The content layer's five proxies, in their places of the order; a missing maker leaves its
    // place out.
    struct ContentProxyMakers {
        Maker netBackupPictures;
        Maker netPictures;
        Maker netBanners;
        Maker netDaily;
        Maker netFeatures;
    };

    static constexpr float kRemoteConfigWaitSeconds = 7.0f;

    ~DataManager() override;

    // Registers the content proxies' makers; takes effect when the manager is made.
    static void SetContentProxyMakers(ContentProxyMakers makers);
    // Hands the framework's saver the proxies to write and the test that the data is up.
    static void ConnectDataSaver();
    // Hands the loading layer the asset addresses and the picture texture data (made if need be).
    static void ConnectLoaders();

    // The load routine; the caller runs it on its routine host. onFinish, when given, runs last.
    Engine::Routine LoadData(std::function<void()> onFinish = {});
    // Whether the load routine has loaded every proxy.
    bool DataFinished() const { return dataFinished; }
    // Called every frame; does nothing.
    void UpdateProxys(float deltaTime);

    // The registered proxy whose class is exactly T; null for any other class.
    template <class T>
    requires std::is_base_of_v<Proxy, T> T* GetData() const {
        auto found = DicData.find(std::type_index(typeid(T)));
        return found == DicData.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    // The same, as a handle that the caller may keep.
    template <class T>
    requires std::is_base_of_v<Proxy, T> std::shared_ptr<T> GetDataShared()
    const {
        auto found = DicData.find(std::type_index(typeid(T)));
        return found == DicData.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    // The first proxy in load order that implements the interface; null when none does.
    template <class I>
    I* FindProxy() const {
        for (const std::shared_ptr<Proxy>& proxy : DataArray) {
            if (I* found = dynamic_cast<I*>(proxy.get())) {
                return found;
            }
        }
        return nullptr;
    }
    UserPropDataProxy* userPropData() const;
    INetPictureDataProxy* netPicureDataProxy() const;
    MD5ConfigDataProxy* m_MD5ConfigDataProxy() const;

    // The proxies in load order.
    const std::vector<std::shared_ptr<Proxy>>& GetDataArray() const { return DataArray; }
    // The proxies the save points write (all but the language packs), in their saving order.
    std::vector<Proxy*> GetSaveList() const;

protected:
    void OnInit() override;

private:
    Engine::Routine WaitForRemoteConfig();
    Engine::Routine WaitForGameValues();
    void RaiseProgress(float progress) const;

    // The content layer's proxies, by their places.
    struct ContentProxies {
        std::shared_ptr<Proxy> netBackupPictures;
        std::shared_ptr<Proxy> netPictures;
        std::shared_ptr<Proxy> netBanners;
        std::shared_ptr<Proxy> netDaily;
        std::shared_ptr<Proxy> netFeatures;
    };

    std::vector<std::shared_ptr<Proxy>> DataArray;
    std::unordered_map<std::type_index, std::shared_ptr<Proxy>> DicData;
    ContentProxies m_Content;
    std::shared_ptr<PicTextureDataSource> m_PicTextureDataSource;
    bool dataFinished = false;
    bool mEnterFlag = false;
    // Read by the callbacks that may outlive the manager.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace PelkoParade::QD
