/*
 * Measures the local content server under parallel load, once for content pages and once for
 * picture files. Both benchmarks take the server from one shared setup, prepare a client per
 * thread and pass a request function to RunLoad. RunLoad splits the request numbers among the
 * threads, times each request and turns the merged latencies into counters. The request function
 * decides what counts as a success.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "bench/support/LocalContent.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/CatalogueLayout.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 8;
constexpr int kPages = 1000;
constexpr int kPictureDownloads = 200;
constexpr int kPictures = 20;

// A catalogue of 20 full-size generated pictures and a server over it, made once.
struct Setup {
    BenchSupport::LocalContent content;
    ContentTools::ContentServer* server = nullptr;
    std::vector<std::string> pictureUrls;

    // Leaves server null when the content did not start; the benchmarks test for that and skip.
    Setup() {
        if (!content.Start(BenchSupport::LocalContent::GalleryOnly(kPictures))) {
            return;
        }
        std::ifstream in(content.Catalogue() / ContentTools::CatalogueLayout::kRecordsFile);
        auto records = nlohmann::json::parse(in, nullptr, false);
        for (const auto& picture : records.value("pictures", nlohmann::json::array())) {
            pictureUrls.push_back(picture["puzzleRes"]["bin"]["url"].get<std::string>());
        }
        server = content.Server();
    }
};

Setup& Shared() {
    // Built on the first call, which both benchmarks make before their timed loop, so making the
    // catalogue is not measured.
    static Setup setup;
    return setup;
}

// Runs count requests spread over the clients; each client thread makes its requests one after
// the other with a client of its own. Reports requests/s and the p50 and p99 latency.
void RunLoad(benchmark::State& state, int count, const std::function<bool(int client, int index)>& request) {
    // The clients' threads are started afresh in each iteration, and the counters are overwritten
    // by the last one.
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(kClients);
        std::atomic<int> failed{0};
        auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                // Striding by the number of clients gives each index to exactly one thread without
                // a shared queue: with 8 clients and 1000 requests, client 3 takes 3, 11, 19 and
                // so on up to 995, 125 in all.
                for (int i = c; i < count; i += kClients) {
                    auto begin = Clock::now();
                    failed += request(c, i) ? 0 : 1;
                    // Each thread appends only to its own list, and the outer vector is never
                    // resized while they run, so no lock is needed; the lists are read after the
                    // joins.
                    latencies[c].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
                }
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        // The throughput is taken over wall time from before the first thread starts until the
        // last has joined, so the slowest client sets it.
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (const auto& list : latencies) {
            all.insert(all.end(), list.begin(), list.end());
        }
        std::sort(all.begin(), all.end());
        state.counters["requests_per_s"] = count / seconds;
        // Percentiles are picked by index from the sorted list, so count must be above zero. With
        // 1000 samples p50 is element 500 and p99 element 990; with 200 they are 100 and 198.
        state.counters["p50_ms"] = all[all.size() / 2];
        state.counters["p99_ms"] = all[std::min(all.size() - 1, all.size() * 99 / 100)];
        state.counters["failed"] = failed.load();
    }
}

void BM_ContentPages(benchmark::State& state) {
    Setup& setup = Shared();
    if (!setup.server) {
        state.SkipWithError("no server");
        return;
    }
    int anchor = *ContentTools::CatalogueDate::Parse(BenchSupport::LocalContent::kAnchor);
    std::vector<std::unique_ptr<httplib::SSLClient>> clients;
    // One client per thread, indexed by the client number that RunLoad passes, so that threads do
    // not queue on a shared one.
    for (int c = 0; c < kClients; ++c) {
        clients.push_back(std::make_unique<httplib::SSLClient>("127.0.0.1", setup.server->ApiPort()));
        clients.back()->set_ca_cert_path(setup.content.CaPath().c_str());
        clients.back()->enable_server_certificate_verification(true);
    }
    // The origin cycles through 20 values, the anchor down to anchor - 19, so 1000 requests ask
    // for each of them 50 times.
    RunLoad(state, kPages, [&](int client, int index) {
        httplib::Params form = {{"platform", "Linux"},
                                {"app_version", "1.0.0"},
                                {"play_day", "3"},
                                {"birth", "20250520"},
                                {"player_group", "7"},
                                {"puzzle_class", "0"},
                                {"origin", ContentTools::CatalogueDate::Format(anchor - index % kPictures)}};
        auto reply = clients[client]->Post("/lumo/content", form);
        // A reply with status 200 but no gallery in its body still counts as failed.
        return reply && reply->status == 200 && reply->body.find("\"gallery\"") != std::string::npos;
    });
}

void BM_PictureDownloads(benchmark::State& state) {
    Setup& setup = Shared();
    if (!setup.server || setup.pictureUrls.empty()) {
        state.SkipWithError("no server");
        return;
    }
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", setup.server->CdnPort()));
    }
    // Atomic because all client threads add to it.
    std::atomic<std::size_t> bytes{0};
    RunLoad(state, kPictureDownloads, [&](int client, int index) {
        const std::string& url =
            setup.pictureUrls[static_cast<std::size_t>(index) % setup.pictureUrls.size()];
        // The index wraps around the list, so with 20 addresses the 200 downloads fetch each
        // picture 10 times.
        auto reply = clients[client]->Get(("//" + url).c_str());
        bytes += reply ? reply->body.size() : 0;
        return reply && reply->status == 200;
    });
    // The mean divides by the number of requests, so a request without a reply lowers it; the sum
    // covers one iteration only because the benchmark is registered with one.
    state.counters["MB_per_file"] = static_cast<double>(bytes) / kPictureDownloads / (1024.0 * 1024.0);
}

// One iteration already holds the whole load. Real time is used because the work happens in
// threads whose CPU time the main thread does not show.
BENCHMARK(BM_ContentPages)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureDownloads)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
