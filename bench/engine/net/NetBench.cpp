/*
 * Compares 200 small downloads from a local server done three ways: through WebRequest all at
 * once, through WebRequest in turn, and through a blocking libcurl handle in turn. The WebRequest
 * cases call Runtime::Step in a tight loop until IsDone reports the end, while the libcurl case
 * needs no Runtime. Each reports items as iterations times kDownloads, so the three rates compare
 * directly.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace Engine;
using TestSupport::LocalServer;

constexpr int kDownloads = 200;
constexpr const char* kPath = "/bytes/512";

// libcurl write callback; out is the std::string given as CURLOPT_WRITEDATA. It has to return the
// full size * count, because libcurl takes any other number as an error and ends the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

bool AllDone(const std::vector<std::shared_ptr<WebRequest>>& requests) {
    return std::all_of(requests.begin(), requests.end(),
                       [](const auto& request) { return request->IsDone(); });
}

// 200 small downloads through engine_net, all sent at once, frames stepped until every one ended.
void BM_EngineNet200AtOnce(benchmark::State& state) {
    // Declared before the runtime, so it is destroyed after it and outlives the requests made in
    // the loop.
    LocalServer server;
    Runtime runtime;
    for (auto _ : state) {
        std::vector<std::shared_ptr<WebRequest>> requests;
        for (int i = 0; i < kDownloads; ++i) {
            requests.push_back(WebRequest::Get(server.Url(kPath)));
            requests.back()->Send();
        }
        while (!AllDone(requests)) {
            runtime.Step();
        }
        benchmark::DoNotOptimize(requests.back()->GetBytes().size());
    }
    state.SetItemsProcessed(state.iterations() * kDownloads);
}
// Wall-clock time is used because waiting for the server costs this thread little CPU time, which
// would make the downloads look cheaper than they are.
BENCHMARK(BM_EngineNet200AtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 200 downloads through engine_net one after the other: each waits for frames.
void BM_EngineNet200InTurn(benchmark::State& state) {
    LocalServer server;
    Runtime runtime;
    for (auto _ : state) {
        for (int i = 0; i < kDownloads; ++i) {
            auto request = WebRequest::Get(server.Url(kPath));
            request->Send();
            while (!request->IsDone()) {
                runtime.Step();
            }
            benchmark::DoNotOptimize(request->GetBytes().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kDownloads);
}
BENCHMARK(BM_EngineNet200InTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 200 downloads as plain blocking libcurl easy calls on one reused handle.
void BM_CurlEasy200InTurn(benchmark::State& state) {
    LocalServer server;
    // One handle serves all transfers, which lets libcurl keep its connection open between them
    // where the server allows it.
    CURL* easy = curl_easy_init();
    std::string url = server.Url(kPath);
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        for (int i = 0; i < kDownloads; ++i) {
            // Collect only appends, so without this the body would grow by every download.
            body.clear();
            curl_easy_perform(easy);
            benchmark::DoNotOptimize(body.size());
        }
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kDownloads);
}
BENCHMARK(BM_CurlEasy200InTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
