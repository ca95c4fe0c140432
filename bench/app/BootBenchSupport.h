#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/boot/GameScenes.h"
#include "bench/framework/ui/HeadlessRun.h"
#include "bench/support/LocalContent.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIModule.h"
#include "framework/ui/UIManager.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/NewGalleryWindow.h"

// The booted game against a local content server, shared by the game's benchmarks.
namespace BootBenchSupport {

using Clock = std::chrono::steady_clock;
using PelkoParade::UI::NewGalleryWindow;

// A catalogue of the pictures in pages of the size, the local content server over it and a data
// folder that the game writes, made once per shape.
struct Catalogue {
    BenchSupport::LocalContent content;
    bool ready = false;

    Catalogue(int pictures, int pageSize, int pictureSize = 128) {
        ContentTools::MakerOptions options = BenchSupport::LocalContent::GalleryOnly(pictures);
        options.size = pictureSize;
        options.thumbSize = 480;
        options.galleryPageSize = pageSize;
        ready = content.Start(options);
    }

    // A headless phone run pointed at the server, on the catalogue's data folder.
    std::unique_ptr<Engine::Runtime> MakeRun() {
        std::unique_ptr<Engine::Runtime> run = BenchSupport::MakeHeadlessRun(content.Folder());
        content.PointAt(run->GetSettings());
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
