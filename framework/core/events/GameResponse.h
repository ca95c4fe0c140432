/*
 * Holds the program-wide callback lists through which start-up, content loads, player data changes
 * and purchases are announced to the rest of the game. The members are inline statics, so
 * including the header from many sources still gives one object per event, with no instance to
 * create. Nothing links two lists: a handler added to one hears that one alone, and a raiser of a
 * before and after pair must raise both itself, in order. The lists live as long as the program,
 * so a screen that closes sooner must not leave its handler behind. Where a record travels as a
 * shared_ptr, the handlers of one raising see the same object, including changes made by an
 * earlier handler.
 */
#pragma once

#include <memory>

#include "framework/core/events/BuiltInBannerConfigChangeArgs.h"
#include "framework/core/events/DailyRewardStatusChangedArgs.h"
#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/core/events/DataInitStartArgs.h"
#include "framework/core/events/DataReLoadProgressArgs.h"
#include "framework/core/events/DeletePictureArgs.h"
#include "framework/core/events/EnterTomorrowArgs.h"
#include "framework/core/events/FavouriteFeatureStatusChanged.h"
#include "framework/core/events/FeatureConfigChangedArgs.h"
#include "framework/core/events/FeatureStateChangedArgs.h"
#include "framework/core/events/FinishLoadBannerConfigArgs.h"
#include "framework/core/events/FinishLoadDailyPictureListArgs.h"
#include "framework/core/events/FinishLoadFeatureConfigArgs.h"
#include "framework/core/events/FinishLoadGroupConfigArgs.h"
#include "framework/core/events/FinishLoadLanguageConfigArgs.h"
#include "framework/core/events/FinishLoadNetPictureDataListArgs.h"
#include "framework/core/events/FinishLoadPictureConfigArgs.h"
#include "framework/core/events/FinishLoadTargetFeatureConfigArgs.h"
#include "framework/core/events/ImageDataLoadProgressArgs.h"
#include "framework/core/events/InitDataLoadProgressArgs.h"
#include "framework/core/events/InnerVideoReadyDataChangedArgs.h"
#include "framework/core/events/IosPurchaseRestoreArgs.h"
#include "framework/core/events/NotificationSysSettingStatusChangeArgs.h"
#include "framework/core/events/PayFinishArgs.h"
#include "framework/core/events/PayStartArgs.h"
#include "framework/core/events/PicClassListChangedArgs.h"
#include "framework/core/events/PicUnlockedArgs.h"
#include "framework/core/events/PicWatermarkRemovedArgs.h"
#include "framework/core/events/ProductInfoReceivedArgs.h"
#include "framework/core/events/PropCountChangedArgs.h"
#include "framework/core/events/RefreshNetGlobalConfigArgs.h"
#include "framework/core/events/SaveGameDataCheckPointArgs.h"
#include "framework/core/events/ShowProxyChangedArgs.h"
#include "framework/core/events/SyncShowProxyArgs.h"
#include "framework/core/events/UpdateNetTimeArgs.h"
#include "framework/core/events/UserClickNavigateArgs.h"
#include "framework/core/events/VipLevelChangedArgs.h"
#include "framework/core/kernel/Action.h"

namespace KestinGame {

// The static event hubs of the logic and data layers. Every event is a multicast callback taking
// one record; raisers make a record per raising and raise only when there are subscribers. A
// content load raises onX for the data layer, calls the requester back, then raises onAfterX
// with the same record for the screens. Main thread only.
struct GameResponse {
    // Start-up, clock, tick and purchase events.
    struct Common {
        static inline KavoFramWork::Action<> onSplashFinished;
        static inline KavoFramWork::Action<std::shared_ptr<DataInitStartArgs>> onDataInitStart;
        static inline KavoFramWork::Action<std::shared_ptr<DataInitFinishArgs>> onDataInitFinish;
        // Separate from Load::onInitDataLoadProgress, although name and record type are the same;
        // a handler added here does not hear a raising of the other. The record is the argument
        // itself, so there is no pointer to test for null.
        static inline KavoFramWork::Action<InitDataLoadProgressArgs> onInitDataLoadProgress;
        // The record has no fields, so a handler learns only that the event happened and must read
        // the configuration from where it is kept.
        static inline KavoFramWork::Action<std::shared_ptr<RefreshNetGlobalConfigArgs>>
            onRefreshNetGlobalConfig;
        // This list and the next take the same record type, so the compiler will not notice a
        // handler added to the wrong one of the two.
        static inline KavoFramWork::Action<std::shared_ptr<UpdateNetTimeArgs>> onUpdateNetTime;
        static inline KavoFramWork::Action<std::shared_ptr<UpdateNetTimeArgs>> onAfterUpdateNetTime;
        static inline KavoFramWork::Action<std::shared_ptr<EnterTomorrowArgs>> onEnterTomorrow;
        static inline KavoFramWork::Action<std::shared_ptr<EnterTomorrowArgs>> onAfterEnterTomorrow;
        // Raised by TimeEventManager::OnTickSecond. It follows scaled game time and comes at most
        // once per frame, so it must not be counted to measure real time.
        static inline KavoFramWork::Action<> onSecondTick;
        // The record's type field separates a purchase from a restore and starts as Pay. Its
        // productArgs pointer starts null, so a handler must test it before reading the request.
        static inline KavoFramWork::Action<std::shared_ptr<PayStartArgs>> onPayStart;
        // Stands for success, failure and cancelling alike, so a handler must look at the record's
        // result before granting anything.
        static inline KavoFramWork::Action<std::shared_ptr<PayFinishArgs>> OnPayFinish;
    };
    // Finished content loads.
    struct NetLoad {
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadLanguageConfigArgs>>
            onFinishLoadLanguageConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadLanguageConfigArgs>>
            onAfterFinishLoadLanguageConfig;
        // Work that later handlers depend on belongs here; a handler that reads the outcome of
        // that work belongs on the after list.
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadGroupConfigArgs>>
            onFinishLoadGroupConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadGroupConfigArgs>>
            onAfterFinishLoadGroupConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadBannerConfigArgs>>
            onFinishLoadBannerConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadBannerConfigArgs>>
            onAfterFinishLoadBannerConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadNetPictureDataListArgs>>
            onFinishLoadNetPictureDataList;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadNetPictureDataListArgs>>
            onAfterFinishLoadNetPictureDataList;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadDailyPictureListArgs>>
            onFinishLoadDailyPictureList;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadDailyPictureListArgs>>
            onAfterFinishLoadDailyPictureList;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadPictureConfigArgs>>
            onFinishLoadPictureConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadPictureConfigArgs>>
            onAfterFinishLoadPictureConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadFeatureConfigArgs>>
            onFinishLoadFeatureConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadFeatureConfigArgs>>
            onAfterFinishLoadFeatureConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadTargetFeatureConfigArgs>>
            onFinishLoadTargetFeatureConfig;
        static inline KavoFramWork::Action<std::shared_ptr<FinishLoadTargetFeatureConfigArgs>>
            onAfterFinishLoadTargetFeatureConfig;
    };
    // Changes of the player's data.
    struct Data {
        static inline KavoFramWork::Action<std::shared_ptr<SaveGameDataCheckPointArgs>>
            onSaveGameDataCheckPoint;
        // The record does not carry the new status, so a handler has to query it.
        static inline KavoFramWork::Action<std::shared_ptr<NotificationSysSettingStatusChangeArgs>>
            onNotificationSysSettingStatusChanged;
        static inline KavoFramWork::Action<std::shared_ptr<PicClassListChangedArgs>> onPicClassListChanged;
        // Both flags of the record, onlyHint and onlyGem, start false; a raiser sets one to narrow
        // the request to that prop.
        static inline KavoFramWork::Action<std::shared_ptr<SyncShowProxyArgs>> onSyncShowProxy;
        // One raising can report several props under a single reason. Each entry holds absolute
        // counts, so the change is count_new minus count_old: an entry of Gem with 50 and 30 means
        // 20 gems fewer. The list starts empty, so a handler must not read its first entry
        // unchecked.
        static inline KavoFramWork::Action<std::shared_ptr<PropCountChangedArgs>> onPropCountChanged;
        // Concerns the displayed count, while onPropCountChanged concerns the saved one. The
        // record names only the prop, so a handler fetches the number itself; the record cannot be
        // made without giving a prop type.
        static inline KavoFramWork::Action<std::shared_ptr<ShowProxyChangedArgs>> onShowProxyChanged;
        static inline KavoFramWork::Action<std::shared_ptr<PicWatermarkRemovedArgs>> onPicWatermarkRemoved;
        // The record identifies the picture by picNameID alone, so a handler showing several
        // pictures compares that id to find the one to update.
        static inline KavoFramWork::Action<std::shared_ptr<PicUnlockedArgs>> onPicUnlocked;
        static inline KavoFramWork::Action<std::shared_ptr<DeletePictureArgs>> onDeletePicture;
        // Can report either direction: hasVideo says whether a video is ready now, so the event by
        // itself does not mean that one is.
        static inline KavoFramWork::Action<std::shared_ptr<InnerVideoReadyDataChangedArgs>>
            onInnerVideoReadyDataChanged;
        static inline KavoFramWork::Action<std::shared_ptr<FeatureConfigChangedArgs>> onFeatureConfigChanged;
        static inline KavoFramWork::Action<std::shared_ptr<FavouriteFeatureStatusChanged>>
            onFavouriteFeatureStatusChanged;
        static inline KavoFramWork::Action<std::shared_ptr<FeatureStateChangedArgs>> onFeatureStateChanged;
        static inline KavoFramWork::Action<std::shared_ptr<DailyRewardStatusChangedArgs>>
            onDailyRewardStatusChanged;
        static inline KavoFramWork::Action<std::shared_ptr<BuiltInBannerConfigChangeArgs>>
            onBuiltInBannerConfigChanged;
    };
    // Load progress.
    struct Load {
        static inline KavoFramWork::Action<InitDataLoadProgressArgs> onInitDataLoadProgress;
        static inline KavoFramWork::Action<DataReLoadProgressArgs> onDataReLoadProgress;
        // One list can serve loads from the net or elsewhere, at start-up or later. A progress bar
        // made for one kind must filter on isLoadFromNet and isOnStart, or it will also move with
        // the others.
        static inline KavoFramWork::Action<ImageDataLoadProgressArgs> onImageDataLoadProgress;
    };
    // Store and subscription events.
    struct Iap {
        // The record is empty, so product details have to be read from where they are stored.
        static inline KavoFramWork::Action<std::shared_ptr<ProductInfoReceivedArgs>> onProductInfoReceived;
        static inline KavoFramWork::Action<std::shared_ptr<ProductInfoReceivedArgs>>
            onAfterProductInfoReceived;
        static inline KavoFramWork::Action<std::shared_ptr<VipLevelChangedArgs>> onVipLevelChanged;
        static inline KavoFramWork::Action<std::shared_ptr<VipLevelChangedArgs>> onAfterVipLevelChanged;
        // Carries no outcome and no product, unlike OnPayFinish, so a handler cannot tell from the
        // record what was restored.
        static inline KavoFramWork::Action<std::shared_ptr<IosPurchaseRestoreArgs>> onIosPurchaseRestore;
        static inline KavoFramWork::Action<std::shared_ptr<IosPurchaseRestoreArgs>> onIosPurchaseRestoreAfter;
        static inline KavoFramWork::Action<> onSetVipLevelEnd;
        static inline KavoFramWork::Action<> onFinishQuerySubscribe;
    };
    // Requests between screens.
    struct UI {
        static inline KavoFramWork::Action<std::shared_ptr<UserClickNavigateArgs>> onUserClickNavigate;
    };
    // Events of the games; the jigsaw hubs hold them.
    struct JigsawGame {};
};

}  // namespace KestinGame
