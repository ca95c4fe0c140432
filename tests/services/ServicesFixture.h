#pragma once

#include <cmath>
#include <memory>

#include "engine/assets/ResourceStore.h"
#include "engine/render/RenderModule.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIModule.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/loading/TextureLoadManager.h"
#include "framework/ui/UIFrameworkModule.h"
#include "services/ServicesModule.h"
#include "services/ads/InnerAdManager.h"
#include "services/ads/SpecialJigsawGameViewWindowListener.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/bridge/DeepLinkManager.h"
#include "services/bridge/FileIOErrorListener.h"
#include "services/bridge/SDKManager.h"
#include "services/bridge/SDK_Android.h"
#include "services/export/PaintWaterMarker.h"
#include "services/export/PicSaver.h"
#include "services/export/ShareManager.h"
#include "services/seams/ServiceData.h"
#include "services/seams/ServiceTips.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/services/ServicesFakes.h"

namespace ServicesTestSupport {

// A headless run on a 1080 x 1920 screen whose resources hold the built ones (atlases, the
// placeholder ad, the watermark) and the services' test windows. The process-wide singletons and
// seams of the services start and end empty; the data facade and the tip view are fakes; the ads
// SDK answers as scripted.
class ServicesFixture : public UITestSupport::UIFixture {
protected:
    static void SetUpTestSuite() {
        Engine::RegisterRenderModule();
        Engine::RegisterUIModule();
        KavoFramWork::RegisterUIFrameworkModule();
        KestinGame::RegisterServicesModule();
    }
    ServicesFixture() {
        GetRuntime().GetService<Engine::ResourceStore>().SetRoot(PELKO_SERVICES_TEST_RESOURCES_DIR);
        SetScreen(1080, 1920);
        Engine::EventSystem::Get();
        KavoFramWork::TrellTools::Init();
        ResetProcessState();
        KestinGame::ServiceData::SetSource(m_Data);
        KestinGame::ServiceTips::SetPresenter(m_Tips);
        AdsSdk::AdsBackend::Get().SetDesktopMode(false);
    }
    ~ServicesFixture() override { ResetProcessState(); }

    // Steps frames (1/60 s each) until the seconds of game time have passed.
    void RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0f - 0.001f))); }
    static float Now() { return Engine::Time::GetTime(); }

    FakeServiceData& Data() { return *m_Data; }
    FakeTips& Tips() { return *m_Tips; }

private:
    static void ResetProcessState() {
        using KavoFramWork::SingletonTestAccess;
        SingletonTestAccess::Reset<KestinGame::PicSaver>();
        SingletonTestAccess::Reset<KestinGame::ShareManager>();
        SingletonTestAccess::Reset<KestinGame::PaintWaterMarker>();
        SingletonTestAccess::Reset<KestinGame::FileIOErrorListener>();
        SingletonTestAccess::Reset<KestinGame::DeepLinkManager>();
        SingletonTestAccess::Reset<KestinGame::InnerAdManager>();
        KestinGame::ServiceData::SetSource({});
        KestinGame::ServiceTips::SetPresenter({});
        KavoFramWork::TextureLoadManager::SetDataSource({});
        SDK::SDK_Android::SetEndpoint(nullptr);
        SDK::SDKManager::OnApplyPermissionAction = nullptr;
        PelkoParade::UI::SpecialJigsawGameViewWindowListener::SetTargetWindows({});
    }

    std::shared_ptr<FakeServiceData> m_Data = std::make_shared<FakeServiceData>();
    std::shared_ptr<FakeTips> m_Tips = std::make_shared<FakeTips>();
};

}  // namespace ServicesTestSupport
