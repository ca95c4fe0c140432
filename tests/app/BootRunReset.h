/*
 * Returns process-wide state to a fresh start between game runs in the tests. BootFixture calls it
 * from its destructor and in the middle of RestartGame, which afterwards sets the resource root,
 * screen size and scenes again for the next run. Preferences are saved and retries stopped first,
 * then the singletons are dropped, and static hooks and flags are cleared last.
 */
#pragma once

#include <string>

#include "app/boot/MainListener.h"
#include "data/content/BuiltInBannerManager.h"
#include "data/globals/GlobalData.h"
#include "data/globals/UserRecordCtrl.h"
#include "data/manager/DataManager.h"
#include "data/net/ContentServerState.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "data/net/NetParameterCtrl.h"
#include "data/net/ServerConfig.h"
#include "data/player/ShowProxy.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UISkinManager.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "screens/flow/PopWindowShowCtrl.h"
#include "screens/road/GameLoadingCtrl.h"
#include "screens/road/UILogicController.h"
#include "services/bridge/FileIOErrorListener.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"

namespace BootTests {

// Ends what a booted game kept in process-wide singletons and flags, so that the next run in the
// same process starts as a new process would; the labels then show their keys.
inline void ResetBootRun() {
    using KavoFramWork::SingletonTestAccess;
    using namespace PelkoParade::QD;
    // Comes first, while the singletons of the finished run still exist.
    KavoFramWork::GamePrefs::RealSave();
    NetConfigDataLoadHelper::StopRetry();
    ContentServerState::Reset();
    SingletonTestAccess::Reset<DataManager>();
    SingletonTestAccess::Reset<ShowProxy>();
    SingletonTestAccess::Reset<UserRecordCtrl>();
    SingletonTestAccess::Reset<ServerConfig>();
    SingletonTestAccess::Reset<NetParameterCtrl>();
    SingletonTestAccess::Reset<BuiltInBannerManager>();
    SingletonTestAccess::Reset<KavoFramWork::MainListener>();
    SingletonTestAccess::Reset<KestinGame::FileIOErrorListener>();
    SingletonTestAccess::Reset<PelkoParade::UI::UILogicController>();
    SingletonTestAccess::Reset<PelkoParade::UI::PopWindowShowCtrl>();
    SingletonTestAccess::Reset<PelkoParade::UI::GameLoadingCtrl>();
    SingletonTestAccess::Reset<KestinGame::TotalGameCtrl>();
    // Static hooks are not covered by the singleton resets above, so makers set by one run would
    // otherwise carry over into the next.
    DataManager::SetContentProxyMakers({});
    GlobalData::ResetRunState();
    // Echoes the key: a label with key "ok" shows "ok", without needing any loaded text.
    KavoFramWork::LocalizationAgent::SetTextSource([](const std::string& key) { return key; });
    PelkoParade::UISkinManager::SetSkinIdSource(nullptr);
}

}  // namespace BootTests
