// The jigsaw game's figures, each beside the floor of its picture in the same run: the 2048 x 2048
// JPEG the picture file holds, decoded alone, and two fresh 2048 x 2048 uploads (the picture and a
// mask atlas of about the same bytes):
// - ready-to-play of a 400-tile game: from the registry's entry to the board drawn, the picture
//   file in the cache (derived images present) or on a local CDN (first load: they are written),
//   the latter beside the cached start in the same iterations;
// - one drag frame with 400 loose tiles: the game's logic alone, then drawn headless and, with a
//   display (an X server such as Xvfb), drawn in a window;
// - the peak memory of a 400-tile game, as the process's high-water mark (run it alone:
//   --benchmark_filter=PeakMemory400; in a process where other benchmarks ran it reports an error);
// - the saves of a 400-tile game: the frames that hand the record to the save committer.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/HeapSettings.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/GlContext.h"
#include "engine/sdl/GlRenderBackend.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/time/Clock.h"
#include "framework/core/crypto/XORHelper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/loading/NetUrlDefine.h"
#include "game/jigsaw/PelkoGameMainScene.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoHandler.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "tests/game/jigsaw/FakePelkoData.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempFolder.h"
#include "tools/content_common/PictureFile.h"

namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using Engine::Color32;

constexpr int kSide = 2048;
constexpr const char* kPicture = "bench_pic";

// As the game's host does first: the content server's and the driver's threads share the one heap.
const bool g_HeapSet = (Engine::HeapSettings::Apply(), true);

// A picture with smooth gradients and detail, as photographs have, as a JPEG of quality 90.
const KavoFramWork::Bytes& PictureJpeg() {
    static const KavoFramWork::Bytes jpeg = [] {
        std::vector<Color32> pixels(static_cast<std::size_t>(kSide) * kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                auto wave = static_cast<std::uint8_t>(127 + 127 * std::sin(x * 0.013) * std::cos(y * 0.021));
                auto detail = static_cast<std::uint8_t>((x * 7 + y * 13) ^ (x * y));
                pixels[static_cast<std::size_t>(y) * kSide + x] = {
                    wave, static_cast<std::uint8_t>(x / 8), static_cast<std::uint8_t>((detail / 4) + y / 16),
                    255};
            }
        }
        std::vector<std::uint8_t> bytes = Engine::ImageCodec::EncodeJpeg(pixels.data(), kSide, kSide, 90);
        return KavoFramWork::Bytes(bytes.begin(), bytes.end());
    }();
    return jpeg;
}

const KavoFramWork::Bytes& PictureFile() {
    static const KavoFramWork::Bytes file = ContentTools::PictureFile::Pack(
        R"({"version": 2})", PictureJpeg(), 0x5b, KavoFramWork::XORHelper::Key());
    return file;
}

double DecodeFloorMs() {
    static const double floor = [] {
        double best = 1e9;
        for (int i = 0; i < 5; ++i) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Engine::ImageCodec::Decode(PictureJpeg()));
            best = std::min(
                best,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }();
    return floor;
}

void SyncGpu() {
    std::vector<Color32> pixel;
    Engine::RenderPipeline::Get().GetBackend()->ReadPixels(0, 0, 1, 1, pixel);
}

// A fresh 2048 x 2048 texture handed to the GPU; needs a run with a backend.
double OneUploadMs() {
    Engine::Texture2D* texture = Engine::Texture2D::Create(kSide, kSide, "upload floor");
    std::fill(texture->GetRawPixels().begin(), texture->GetRawPixels().end(), Color32{90, 120, 150, 255});
    SyncGpu();
    auto start = std::chrono::steady_clock::now();
    texture->MakeNoLongerReadable();
    SyncGpu();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Engine::Object::DestroyImmediate(texture);
    return ms;
}

// The best of five uploads.
double UploadFloorMs() {
    static const double floor = [] {
        double best = 1e9;
        for (int i = 0; i < 5; ++i) {
            best = std::min(best, OneUploadMs());
        }
        return best;
    }();
    return floor;
}

// The floor timed now, beside an iteration under the same load: the decode and two uploads.
double FloorNowMs() {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Engine::ImageCodec::Decode(PictureJpeg()));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ms + OneUploadMs() + OneUploadMs();
}

// Worlds made in this process: a figure of the whole process needs a process of its own.
int g_Worlds = 0;

// A run with the game scene, a fake data facade and a local CDN serving the picture file.
class World {
public:
    explicit World(bool windowed = false)
        : server(Routes()),
          data(std::make_shared<JigsawTests::FakePelkoData>((folder.Path() / "data").string())) {
        ++g_Worlds;
        Engine::Settings settings;
        settings.Set("data-dir", (folder.Path() / "data").string());
        settings.Set(KavoFramWork::NetUrlDefine::kCdnBaseSetting,
                     "127.0.0.1:" + std::to_string(server.Port()));
        std::unique_ptr<Engine::IPlatform> platform;
        if (windowed) {
            auto window = Engine::SdlPlatform::Create("Jigsaw bench", 540, 960);
            if (window) {
                context = Engine::GlContext::CreateForWindow(window->GetWindow());
                platform = std::move(window);
            }
        } else {
            auto headless = std::make_unique<Engine::HeadlessPlatform>();
            headless->SetWindowSize(1080, 1920);
            platform = std::move(headless);
        }
        auto virtualClock = std::make_unique<Engine::VirtualClock>();
        clock = virtualClock.get();
        runtime = std::make_unique<Engine::Runtime>(settings, std::move(virtualClock), std::move(platform));
        if (context) {
            Engine::RenderPipeline::Get().SetBackend(Engine::GlRenderBackend::ForWindow(std::move(context)));
        }
        PelkoDataHelper::SetDataSource(data);
        KavoFramWork::NetUrlDefine::SetAssetUrlSource(data);
        PelkoGameMainScene::Instantiate();
        board = PelkoBoardCtrl::InstanceNotAutoCreate();
        finished = PelkoResponse::onJigsawInitFinish.Subscribe(
            [this](const std::shared_ptr<PelkoInitFinishArgs>&) { ready = true; });
        runtime->Step();
    }
    ~World() {
        if (TotalGameCtrl::Instance()->CurGame() != KGame::None) {
            Leave();  // the registry outlives the run: the next world enters afresh
        }
        PelkoDataHelper::SetDataSource({});
        KavoFramWork::NetUrlDefine::SetAssetUrlSource({});
    }

    bool Windowed() const { return runtime->GetPlatform().GetScreenSize().x == 540; }
    void CachePicture() {
        KavoFramWork::FileUtil::WriteAllBytes(*PelkoPathDefine::GetJpicSavePath(kPicture), PictureFile(),
                                              false);
    }
    void ServePicture() {
        Engine::ThreadPool::Shared().WaitIdle();  // the derived images of the last entry are written
        KavoFramWork::FileUtil::DeleteFile(*PelkoPathDefine::GetJpicSavePath(kPicture));
        std::filesystem::remove_all(folder.Path() / "data" / "PicTex");
        data->knownUrls.insert(kPicture);
    }
    // Enters the 400-tile game and steps until the board is laid out and drawn once.
    void Enter() {
        ready = false;
        TotalGameCtrl::Instance()->TryEnterGame(kPicture, PelkoMapSizeType::_400, false);
        clock->SetStep(0.0);  // real downloads, game time standing still
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!ready && std::chrono::steady_clock::now() < limit) {
            runtime->Step();
        }
        clock->SetStep(Engine::VirtualClock::kDefaultStep);
        Engine::RenderPipeline::Get().RequestFrame();
        runtime->Step();
        SyncGpu();
    }
    void Leave() {
        runtime->StepFrames(4);
        TotalGameCtrl::Instance()->TryExitGame(ExitGameReason::ReturnMenu);
        runtime->Step();
    }
    // Every tile loose on the table in a grid, one held under a finger.
    Engine::Vector2 SpreadAndHold() {
        int id = 0;
        for (const auto& tile : board->AllTiles()) {
            float x = -5.0f + 0.5f * static_cast<float>(id % 20) + 0.25f;
            float y = -6.0f + 0.6f * static_cast<float>(id / 20);
            board->SpawnTileAndMoveToNearestPoint_WorldPos(tile->tileID, {x, y, 0});
            ++id;
        }
        runtime->StepFrames(20);
        Engine::Vector2 at = board->WorldPosToScreenPos(board->AllTiles()[210]->GetPosition());
        Engine::Input::System().OnTouch(1, Engine::TouchEventKind::Down, at);
        runtime->Step();
        return at;
    }

    TestSupport::TempFolder folder;
    TestSupport::LocalServer server;
    std::shared_ptr<JigsawTests::FakePelkoData> data;
    std::unique_ptr<Engine::GlContext> context;
    Engine::VirtualClock* clock = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
    PelkoBoardCtrl* board = nullptr;
    bool ready = false;
    KavoFramWork::Subscription finished;

private:
    static TestSupport::LocalServer::Options Routes() {
        TestSupport::LocalServer::Options options;
        options.routes = [](httplib::Server& server) {
            server.Get(R"(/+pics/bench_pic\.JPIC)", [](const httplib::Request&, httplib::Response& response) {
                const KavoFramWork::Bytes& file = PictureFile();
                response.set_content(std::string(file.begin(), file.end()), "application/octet-stream");
            });
        };
        return options;
    }
};

// The figure beside its floor: the decode alone and two uploads, each the best of five in the run,
// or the mean of floors timed beside the iterations when given.
void ReportRatio(benchmark::State& state, double totalMs, double floorTotalMs = 0) {
    double perRun = totalMs / static_cast<double>(state.iterations());
    double floor = floorTotalMs > 0 ? floorTotalMs / static_cast<double>(state.iterations())
                                    : DecodeFloorMs() + 2 * UploadFloorMs();
    state.counters["decode_floor_ms"] = DecodeFloorMs();
    state.counters["upload_floor_ms"] = UploadFloorMs();
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = perRun / floor;
}

void DecodeFloor(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::ImageCodec::Decode(PictureJpeg()));
    }
    state.counters["jpeg_bytes"] = static_cast<double>(PictureJpeg().size());
}
BENCHMARK(DecodeFloor)->Unit(benchmark::kMillisecond);

double TimedEnterMs(World& world) {
    auto start = std::chrono::steady_clock::now();
    world.Enter();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times the floor beside it. From the CDN each iteration enters twice: the picture served (its
// file and derived images written), then cached, so that the two are compared under the same load.
void ReadyToPlay400(benchmark::State& state, bool fromCdn) {
    World world;
    world.CachePicture();
    world.Enter();  // a first game: the mask set and the templates are loaded as a start would
    world.Leave();
    UploadFloorMs();
    double total = 0;
    double cached = 0;
    double floors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (fromCdn) {
            world.ServePicture();
        } else {
            world.CachePicture();
        }
        state.ResumeTiming();
        total += TimedEnterMs(world);
        state.PauseTiming();
        world.Leave();
        if (fromCdn) {
            world.CachePicture();
            cached += TimedEnterMs(world);
            world.Leave();
        }
        floors += FloorNowMs();
        state.ResumeTiming();
    }
    ReportRatio(state, total, floors);
    if (fromCdn) {
        state.counters["cached_ms"] = cached / static_cast<double>(state.iterations());
        state.counters["x_cached"] = total / cached;
    }
}
BENCHMARK_CAPTURE(ReadyToPlay400, Cached, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ReadyToPlay400, FromCdn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first game of a run, cold: the mask set and the templates load with it.
void ReadyToPlay400FirstGame(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->CachePicture();
        state.ResumeTiming();
        total += TimedEnterMs(*world);
        state.PauseTiming();
        UploadFloorMs();
        world.reset();
        state.ResumeTiming();
    }
    ReportRatio(state, total);
}
BENCHMARK(ReadyToPlay400FirstGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void DragFrame400(benchmark::State& state, bool drawn, bool windowed) {
    if (windowed && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under an X server (xvfb-run)");
        return;
    }
    World world(windowed);
    if (windowed && !world.Windowed()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    world.CachePicture();
    world.Enter();
    world.runtime->StepFrames(4);
    Engine::Vector2 at = world.SpreadAndHold();
    float phase = 0;
    double total = 0;
    for (auto _ : state) {
        phase += 0.1f;
        auto start = std::chrono::steady_clock::now();
        Engine::Input::System().OnTouch(1, Engine::TouchEventKind::Move,
                                        at + Engine::Vector2{40 * std::sin(phase), 40 * std::cos(phase)});
        if (drawn) {
            Engine::RenderPipeline::Get().RequestFrame();
        }
        world.runtime->Step();
        if (drawn) {
            SyncGpu();
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const PelkoHandler* handler = world.board->jigsawHandler();
    state.counters["held"] = handler != nullptr && handler->CurrentTile() != nullptr ? 1 : 0;
    state.counters["loose"] = static_cast<double>(world.board->IdleTiles().size());
    ReportRatio(state, total);
}
BENCHMARK_CAPTURE(DragFrame400, Logic, false, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(DragFrame400, DrawnHeadless, true, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DragFrame400, DrawnWindowed, true, true)->Unit(benchmark::kMillisecond)->UseRealTime();

double HighWaterMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// A 400-tile game loaded, spread out and drawn, and finished by hints; the process's peak.
double RssMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

void PeakMemory400(benchmark::State& state) {
    if (g_Worlds > 0) {
        state.SkipWithError(
            "run alone (--benchmark_filter=PeakMemory400): earlier benchmarks raised the peak");
        return;
    }
    PictureFile();   // the bench's own picture, made before the game's figures are taken
    malloc_trim(0);  // and its buffers, free in the heap, handed back: they are not the game's
    for (auto _ : state) {
        World world;
        world.CachePicture();
        SyncGpu();
        state.counters["rss_before_MiB"] = RssMiB();
        state.counters["hwm_before_MiB"] = HighWaterMiB();
        world.Enter();
        state.counters["rss_entered_MiB"] = RssMiB();
        world.runtime->StepFrames(4);
        world.SpreadAndHold();
        Engine::RenderPipeline::Get().RequestFrame();
        world.runtime->Step();
        SyncGpu();
    }
    state.counters["peak_MiB"] = HighWaterMiB();
}
BENCHMARK(PeakMemory400)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Drawn frames of a 400-tile game with every tile loose and one dragged, its record changed every
// frame as a drop changes it: the committer collects it once a second on the main thread (the
// record built and encoded) and writes it on its own thread. save_frame_ms is the longest frame
// that collected a commit, other_frame_ms the longest of the others, save_part_ms the main-thread
// part of a collection (the record built, encoded and handed over) on average.
void SaveFrames400(benchmark::State& state) {
    World world;
    world.CachePicture();
    world.Enter();
    world.runtime->StepFrames(4);
    Engine::Vector2 at = world.SpreadAndHold();
    KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Instance();
    double saveFrame = 0;
    double otherFrame = 0;
    int saves = 0;
    float phase = 0;
    for (auto _ : state) {
        phase += 0.1f;
        Engine::Input::System().OnTouch(1, Engine::TouchEventKind::Move,
                                        at + Engine::Vector2{40 * std::sin(phase), 40 * std::cos(phase)});
        world.board->MarkRecordDataDirty();
        const std::uint64_t commits = committer->CommitsStarted();
        auto start = std::chrono::steady_clock::now();
        Engine::RenderPipeline::Get().RequestFrame();
        world.runtime->Step();
        SyncGpu();
        const double frame =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (committer->CommitsStarted() != commits) {
            ++saves;
            saveFrame = std::max(saveFrame, frame);
        } else {
            otherFrame = std::max(otherFrame, frame);
        }
    }
    committer->CommitNow();
    double part = 0;
    constexpr int kParts = 20;
    for (int i = 0; i < kParts; ++i) {
        world.board->MarkRecordDataDirty();
        auto start = std::chrono::steady_clock::now();
        committer->Peek({});  // the sources' flush: the record built, encoded and handed over
        part += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        committer->CommitNow();
    }
    state.counters["saves"] = saves;
    state.counters["save_frame_ms"] = saveFrame;
    state.counters["other_frame_ms"] = otherFrame;
    state.counters["save_part_ms"] = part / kParts;
}
BENCHMARK(SaveFrames400)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
