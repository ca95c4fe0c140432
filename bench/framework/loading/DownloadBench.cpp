#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/core/crypto/XORHelper.h"
#include "framework/loading/AssetbundleDataParser.h"
#include "framework/loading/NetLoader.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace KavoFramWork;
using TestSupport::LocalServer;

constexpr int kDownloads = 200;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// 200 small downloads (distinct URLs, so none is shared) queued at once on the Normal queue and
// run by its five runners, frames stepped until every callback came.
void BM_NetLoader200(benchmark::State& state) {
    LocalServer server;
    Engine::Runtime runtime;
    NetLoader* loader = NetLoader::Instance();
    int round = 0;
    int failed = 0;
    for (auto _ : state) {
        int finished = 0;
        auto onFinish = NetLoader::FinishCallback::From(
            [&finished, &failed](const std::shared_ptr<NetLoadRequest>& request, int, int) {
                ++finished;
                failed += request->IsSuccess() ? 0 : 1;
            });
        for (int i = 0; i < kDownloads; ++i) {
            std::string url = server.Url("/bytes/512?r=" + std::to_string(round) + "&i=" + std::to_string(i));
            loader->Load(NetUrl(url, false, true), LoadPriority::Normal, onFinish);
        }
        while (finished < kDownloads) {
            runtime.Step();
        }
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * kDownloads);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_NetLoader200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 200 downloads as blocking libcurl easy calls on one reused handle.
void BM_Curl200(benchmark::State& state) {
    LocalServer server;
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        for (int i = 0; i < kDownloads; ++i) {
            std::string url = server.Url("/bytes/512?i=" + std::to_string(i));
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            body.clear();
            curl_easy_perform(easy);
            benchmark::DoNotOptimize(body.size());
        }
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kDownloads);
}
BENCHMARK(BM_Curl200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Unwrapping a 4 MB picture data file with the outer layer, as a cached .bin is read.
void BM_DecodeContainer4MB(benchmark::State& state) {
    Engine::Runtime runtime;  // the XOR key is a setting of the running engine
    std::mt19937 random(7);
    Bytes payload(4 * 1024 * 1024);
    for (std::uint8_t& byte : payload) {
        byte = static_cast<std::uint8_t>(random());
    }
    Bytes file = AssetbundleDataParser::EncodeBundleBytes(payload);
    XORHelper::DoXOR(file);
    for (auto _ : state) {
        auto decoded = AssetbundleDataParser::DecodeBundleBytes(file);
        benchmark::DoNotOptimize(decoded->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_DecodeContainer4MB)->Unit(benchmark::kMillisecond);

}  // namespace
