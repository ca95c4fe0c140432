#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/boot/GameScenes.h"
#include "bench/framework/ui/HeadlessRun.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIModule.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/ui/UIManager.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificates.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_maker/CatalogueMaker.h"
#include "tools/content_server/ContentServer.h"

// The booted game against a local content server, shared by the game's benchmarks.
namespace BootBenchSupport {

using Clock = std::chrono::steady_clock;
using PelkoParade::UI::NewGalleryWindow;

inline constexpr const char* kAnchor = "20250601";

// A catalogue of the pictures in pages of the size, the local content server over it and a data
// folder that the game writes, made once per shape.
struct Catalogue {
    TestSupport::TempFolder folder;
    TestSupport::TestCertificates certificates{folder.Path(), "bench"};
    std::unique_ptr<ContentTools::ContentServer> server;

    Catalogue(int pictures, int pageSize, int pictureSize = 128) {
        ContentTools::MakerOptions options;
        options.out = folder.Path() / "catalogue";
        options.photos = false;
        options.size = pictureSize;
        options.thumbSize = 480;
        options.minimumPictures = 0;
        options.gallerySingles = pictures;
        options.groups = 0;
        options.themes = 0;
        options.dailyDays = 0;
        options.futureDays = 0;
        options.anchor = kAnchor;
        options.galleryPageSize = pageSize;
        auto files = certificates.IssueServer("server", {"127.0.0.1"});
        if (!files || !ContentTools::CatalogueMaker(options).Build()) {
            return;
        }
        ContentTools::ServerOptions serverOptions;
        serverOptions.catalogue = options.out;
        serverOptions.apiPort = 0;
        serverOptions.cdnPort = 0;
        serverOptions.certFile = files->certPath;
        serverOptions.keyFile = files->keyPath;
        serverOptions.today = ContentTools::CatalogueDate::Parse(kAnchor);
        server = std::make_unique<ContentTools::ContentServer>(serverOptions);
        if (!server->Start()) {
            server.reset();
        }
    }

    // A headless phone run pointed at the server, on the catalogue's data folder.
    std::unique_ptr<Engine::Runtime> MakeRun() {
        std::unique_ptr<Engine::Runtime> run = BenchSupport::MakeHeadlessRun(folder.Path());
        auto& settings = run->GetSettings();
        settings.Set("ca-bundle", certificates.CaPath());
        settings.Set("network", "lan");
        settings.Set(KavoFramWork::NetUrlDefine::kApiHostSetting,
                     "127.0.0.1:" + std::to_string(server->ApiPort()));
        settings.Set(KavoFramWork::NetUrlDefine::kCdnBaseSetting,
                     "127.0.0.1:" + std::to_string(server->CdnPort()));
        run->GetService<Engine::ResourceStore>().SetRoot(PELKO_RESOURCES_DIR);
        return run;
    }
};

// Every shown picture cell of the gallery has its thumbnail.
inline bool GalleryInteractive() {
    auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate();
    NewGalleryWindow* page = NewGalleryWindow::m_instance();
    if (manager == nullptr || page == nullptr || !manager->IsWindowShown<PelkoParade::UI::GameMainWindow>()) {
        return false;
    }
    int cells = 0;
    int ready = 0;
    page->singlePicList()->scrollView()->ForeachItem([&cells, &ready](KavoFramWork::ScrollViewItem& item) {
        auto* cell = dynamic_cast<PelkoParade::UI::GalleryMainListItem*>(&item);
        if (cell != nullptr && cell->ItemData() && cell->ItemData()->picData) {
            ++cells;
            ready += cell->PictureComp()->TextureIsReady() ? 1 : 0;
        }
    });
    return cells > 0 && ready == cells;
}

// The engine modules' loaders and template types, which the host registers before a run.
inline void RegisterEngineModules() {
    static const bool registered = [] {
        Engine::RegisterRenderModule();
        Engine::RegisterUIModule();
        Engine::RegisterAudioModule();
        return true;
    }();
    (void)registered;
}

// Starts the game as the executable does and steps it until the gallery is interactive; false
// when that takes more than the real-time bound.
inline bool BootToGallery(Engine::Runtime& run) {
    RegisterEngineModules();
    KavoFramWork::GameScenes::Register(run.GetSceneManager());
    run.GetSceneManager().LoadScene(KavoFramWork::GameScenes::kStartScene);
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
    while (!GalleryInteractive() && Clock::now() < limit) {
        run.StepFrames(1);
    }
    // The interactive gallery, drawn once.
    Engine::RenderPipeline::Get().RequestFrame();
    run.StepFrames(1);
    return GalleryInteractive();
}

}  // namespace BootBenchSupport
