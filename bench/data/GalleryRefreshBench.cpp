#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "data/content/ContentProxies.h"
#include "data/content/NetPictureDataProxy.h"
#include "data/content/NetPictureLoadManager.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataManager.h"
#include "data/net/NetListener.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/loading/NetUrlDefine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificates.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_maker/CatalogueMaker.h"
#include "tools/content_server/ContentServer.h"

namespace {

using namespace PelkoParade::QD;

constexpr int kPages = 10;
constexpr int kPageSize = 12;
constexpr const char* kAnchor = "20250601";

// A catalogue of exactly ten gallery pages, the local server over it, and the game's data up
// with the real content proxies, made once.
struct Setup {
    TestSupport::TempFolder folder;
    TestSupport::TestCertificates certificates{folder.Path(), "bench"};
    std::unique_ptr<ContentTools::ContentServer> server;
    std::unique_ptr<Engine::Runtime> runtime;
    bool ready = false;

    Setup() {
        Engine::Log::SetEnabled(false);
        ContentTools::MakerOptions options;
        options.out = folder.Path() / "catalogue";
        options.photos = false;
        options.size = 64;
        options.thumbSize = 32;
        options.minimumPictures = 0;
        options.gallerySingles = kPages * kPageSize;
        options.groups = 0;
        options.themes = 0;
        options.dailyDays = 0;
        options.futureDays = 0;
        options.anchor = kAnchor;
        options.galleryPageSize = kPageSize;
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
            return;
        }
        runtime = std::make_unique<Engine::Runtime>();
        auto& settings = runtime->GetSettings();
        settings.Set("data-dir", (folder.Path() / "data").string());
        settings.Set("ca-bundle", certificates.CaPath());
        settings.Set("network", "lan");
        settings.Set(KavoFramWork::NetUrlDefine::kApiHostSetting, "127.0.0.1:" + std::to_string(server->ApiPort()));
        KavoFramWork::TrellTools::Init();
        NetListener::Instance();
        ContentProxies::Register();
        bool booted = false;
        KavoFramWork::RoutineController::DoRoutine(DataManager::Instance()->LoadData([&booted] { booted = true; }));
        for (int frame = 0; frame < 2000 && !booted; ++frame) {
            runtime->Step();
        }
        ready = booted;
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

// Steps frames until the page answered; its code.
NetLoadResponseType Page(Engine::Runtime& runtime, bool refresh) {
    std::optional<NetLoadResponseType> answer;
    auto done = [&answer](NetLoadResponseType code, int) { answer = code; };
    if (refresh) {
        NetPictureLoadManager::Instance()->LoadPictureListByPullDown(0, "all", done);
    } else {
        NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(0, "all", done);
    }
    while (!answer) {
        runtime.Step();
    }
    return *answer;
}

// A refresh of the main list and nine next pages, each read, filtered, stored, registered in the
// address and MD5 tables and announced, until the end flag.
void BM_GalleryRefreshOf10Pages(benchmark::State& state) {
    Setup& setup = Shared();
    if (!setup.ready) {
        state.SkipWithError("no server or no data");
        return;
    }
    int failed = 0;
    for (auto _ : state) {
        failed += Page(*setup.runtime, true) == NetLoadResponseType::Success ? 0 : 1;
        for (int page = 1; page < kPages; ++page) {
            failed += Page(*setup.runtime, false) == NetLoadResponseType::Success ? 0 : 1;
        }
    }
    auto* gallery = DataHelper::GetData<NetPictureDataProxy>();
    state.counters["entries"] = gallery ? static_cast<double>(gallery->GetNetPictureList(0).size()) : 0.0;
    state.counters["at_end"] = gallery && gallery->IsClassDataEnd(0) ? 1.0 : 0.0;
    state.counters["failed"] = failed;
}
BENCHMARK(BM_GalleryRefreshOf10Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
