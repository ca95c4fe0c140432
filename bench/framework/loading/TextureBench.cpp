#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/loading/CacheExtension.h"
#include "framework/loading/DataCacheManager.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/TextureHelper.h"
#include "framework/loading/TextureLoadManager.h"
#include "tests/framework/loading/PicTestSource.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace KavoFramWork;
using TestSupport::LocalServer;

constexpr int kThumbnails = 200;
constexpr int kThumbnailSide = 300;

// A 300 x 300 JPEG thumbnail with some detail.
Bytes MakeThumbnail() {
    std::vector<Engine::Color32> pixels;
    for (int y = 0; y < kThumbnailSide; ++y) {
        for (int x = 0; x < kThumbnailSide; ++x) {
            pixels.push_back(Engine::Color32{static_cast<std::uint8_t>(x * 255 / kThumbnailSide),
                                             static_cast<std::uint8_t>(128 + 127 * std::sin(x * y * 0.001)),
                                             static_cast<std::uint8_t>(y * 255 / kThumbnailSide), 255});
        }
    }
    return Engine::ImageCodec::EncodeJpeg(pixels.data(), kThumbnailSide, kThumbnailSide, 85);
}

std::string Id(int i) {
    return "pic" + std::to_string(i);
}

// A headless engine with the picture loader on a local CDN that serves one thumbnail for every
// id, and raw images to load into.
class World {
public:
    World() : thumbnail(MakeThumbnail()), server(Routes()) {
        Engine::Settings settings;
        settings.Set("data-dir", (folder.Path() / "data").string());
        settings.Set(NetUrlDefine::kCdnBaseSetting, "127.0.0.1:" + std::to_string(server.Port()));
        auto virtualClock = std::make_unique<Engine::VirtualClock>();
        clock = virtualClock.get();
        runtime = std::make_unique<Engine::Runtime>(settings, std::move(virtualClock));
        source = std::make_shared<TestSupport::PicTestSource>((folder.Path() / "data").string());
        NetUrlDefine::SetAssetUrlSource(source);
        TextureLoadManager::SetDataSource(source);
        std::string md5 = *MD5Helper::ComputeMD5FromBytes(thumbnail);
        for (int i = 0; i < kThumbnails; ++i) {
            source->pictures.insert(Id(i));
            source->netThumbMD5[Id(i)] = md5;
            images.push_back(Engine::SceneObject::CreateWith<Engine::RectTransform>(Id(i))
                                 ->AddComponent<Engine::RawImage>());
        }
        runtime->Step();
    }

    // Files and records as after a first run: every thumbnail on disk and recorded.
    void WarmFiles() {
        for (int i = 0; i < kThumbnails; ++i) {
            FileUtil::WriteAllBytes(ThumbPath(i), thumbnail);
            source->localThumbMD5[Id(i)] = source->netThumbMD5[Id(i)];
        }
    }
    // No file and no record: every thumbnail comes from the CDN.
    void ColdFiles() {
        for (int i = 0; i < kThumbnails; ++i) {
            FileUtil::DeleteFile(ThumbPath(i));
        }
        source->localThumbMD5.clear();
    }
    // Loads the first count thumbnails into their images; the frames stepped until every one answered.
    int LoadAll(int count, int& failed) {
        int answered = 0;
        auto onFinish = CacheExtension::FinishCallback::From(
            [&](Engine::Texture2D* texture, const PictureLoadContextInfo&) {
                ++answered;
                failed += texture != nullptr ? 0 : 1;
            });
        for (int i = 0; i < count; ++i) {
            CacheExtension::LoadPicture(images[static_cast<std::size_t>(i)], Id(i),
                                        PicTextureType::NoPaint_Low, PicSourceType::Default, onFinish);
        }
        return StepWhile([&] { return answered < count; });
    }
    // Lets every texture go at once.
    void ReleaseAll() {
        for (Engine::RawImage* image : images) {
            CacheExtension::SetTexture(image, nullptr);
        }
        DataCacheManager::Instance()->ReleaseAllUnusedTextures();
        runtime->StepFrames(2);
    }
    // Steps frames (game time standing still, the network being real) while the condition holds;
    // paced frames last 1/60 s of real time each.
    int StepWhile(const std::function<bool()>& condition) {
        clock->SetStep(0.0);
        int frames = 0;
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (condition() && std::chrono::steady_clock::now() < limit) {
            auto frameEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            runtime->Step();
            ++frames;
            if (paced) {
                std::this_thread::sleep_until(frameEnd);
            }
        }
        clock->SetStep(Engine::VirtualClock::kDefaultStep);
        return frames;
    }
    std::string ThumbPath(int i) const {
        return (folder.Path() / ("data/PicTex/" + Id(i) + ".png")).string();
    }

    Bytes thumbnail;
    TestSupport::TempFolder folder;
    LocalServer server;
    Engine::VirtualClock* clock = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<TestSupport::PicTestSource> source;
    std::vector<Engine::RawImage*> images;
    bool paced = false;

private:
    LocalServer::Options Routes() {
        LocalServer::Options options;
        options.routes = [this](httplib::Server& http) {
            http.Get(R"(/+cdn/thumbs/(.+))", [this](const httplib::Request&, httplib::Response& response) {
                response.set_content(std::string(thumbnail.begin(), thumbnail.end()), "image/jpeg");
            });
        };
        return options;
    }
};

// 200 thumbnails read from their files (warm file cache, empty memory cache). Arg 1 paces the
// frames at 60 per second, so the frames counter is what a running game needs.
void BM_Thumbnails200FromFiles(benchmark::State& state) {
    World world;
    world.paced = state.range(0) != 0;
    world.WarmFiles();
    int failed = 0;
    int frames = 0;
    for (auto _ : state) {
        frames += world.LoadAll(kThumbnails, failed);
        state.PauseTiming();
        world.ReleaseAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kThumbnails);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Thumbnails200FromFiles)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnails200FromFiles)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// 200 thumbnails downloaded from the local CDN, checked, cached, recorded (the file writes
// follow on later frames, outside the timing). Arg 1 paces the frames at 60 per second.
void BM_Thumbnails200FromCdn(benchmark::State& state) {
    World world;
    world.paced = state.range(0) != 0;
    int failed = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.ColdFiles();
        state.ResumeTiming();
        frames += world.LoadAll(kThumbnails, failed);
        state.PauseTiming();
        world.ReleaseAll();
        world.paced = false;
        world.StepWhile([&] { return !FileUtil::Exists(world.ThumbPath(kThumbnails - 1)); });
        world.runtime->StepFrames(kThumbnails);  // the writer's one write per frame
        world.paced = state.range(0) != 0;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kThumbnails);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Thumbnails200FromCdn)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnails200FromCdn)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The process's resident memory in bytes now (VmRSS).
double ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// The memory 100 cached thumbnails take: their pixels, and the growth of the resident memory of
// a fresh process (one iteration, and run alone: memory freed by earlier benchmarks is reused).
void BM_Memory100Thumbnails(benchmark::State& state) {
    constexpr int kCached = 100;
    World world;
    world.WarmFiles();
    int failed = 0;
    double pixelBytes = 0;
    double residentGrowth = 0;
    for (auto _ : state) {
        double before = ResidentBytes();
        world.LoadAll(kCached, failed);
        residentGrowth = ResidentBytes() - before;
        pixelBytes = 0;
        for (int i = 0; i < kCached; ++i) {
            auto entry = DataCacheManager::Instance()->GetTextureCache(Id(i));
            Engine::Texture2D* texture = entry ? entry->GetTexture() : nullptr;
            pixelBytes += texture != nullptr ? 4.0 * texture->GetWidth() * texture->GetHeight() : 0.0;
        }
        state.PauseTiming();
        world.ReleaseAll();
        state.ResumeTiming();
    }
    state.counters["pixelMB"] = pixelBytes / (1024.0 * 1024.0);
    state.counters["residentGrowthMB"] = residentGrowth / (1024.0 * 1024.0);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Memory100Thumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The scaled copy of a picture's first load: a 2048 x 2048 picture (as decoded, with mipmaps) to
// 800 x 800. With arg 1 the picture is new each time (uploaded to the GPU in the copy); with 0 it
// is the same picture again.
void BM_GPUCopy2048To800(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Texture2D* picture = Engine::Texture2D::Create(2048, 2048);
    for (int y = 0; y < 2048; ++y) {
        for (int x = 0; x < 2048; ++x) {
            picture->SetPixel(x, y,
                              Engine::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                              static_cast<std::uint8_t>(x ^ y), 255});
        }
    }
    picture->SetUseMipMap(true);
    picture->Apply();
    Engine::Texture2D* copy = Engine::Texture2D::Create(800, 800);
    bool newPicture = state.range(0) != 0;
    for (auto _ : state) {
        if (newPicture) {
            picture->Apply();
        }
        TextureHelper::GPUCopy(picture, copy);
        benchmark::DoNotOptimize(copy->GetRawPixels().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GPUCopy2048To800)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
