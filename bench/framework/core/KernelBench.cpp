// Dispatch of hub and bus events to many listeners, and the main-thread queue under load.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/DeletePictureArgs.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/MainLoop.h"

namespace {

constexpr int kListeners = 1000;

// Counts what reaches it, so that the dispatch has a visible effect. The hub handler adds the
// length of the name, 3 for "pic", which makes it read the event's data; the bus handler adds 1
// and ignores its argument.
struct Listener {
    long long heard = 0;
    void OnDelete(const std::shared_ptr<KestinGame::DeletePictureArgs>& args) {
        heard += args->picNameID.size();
    }
    void OnEvent(KavoFramWork::IEventData*) { ++heard; }
};

void BM_HubDispatchTo1000Subscribers(benchmark::State& state) {
    // Sized once and never grown: the subscriptions are made with the address of each element,
    // which a reallocation would leave dangling.
    std::vector<Listener> listeners(kListeners);
    KavoFramWork::Action<std::shared_ptr<KestinGame::DeletePictureArgs>> hub;
    for (Listener& listener : listeners) {
        hub.Add(&listener, &Listener::OnDelete);
    }
    for (auto _ : state) {
        // A new record is made for every dispatch, so its allocation is part of the measured time.
        auto record = std::make_shared<KestinGame::DeletePictureArgs>();
        record->picNameID = "pic";
        hub.Invoke(record);
    }
    benchmark::DoNotOptimize(listeners.front().heard);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_HubDispatchTo1000Subscribers);

void BM_BusDispatchTo1000Handlers(benchmark::State& state) {
    std::vector<Listener> listeners(kListeners);
    KavoFramWork::CEventManager* bus = KavoFramWork::CEventManager::Instance();
    for (Listener& listener : listeners) {
        bus->RegistEvent(KavoFramWork::CEventType::Tick_Second,
                         KavoFramWork::EventHandler::Bind(&listener, &Listener::OnEvent));
    }
    for (auto _ : state) {
        bus->DispatchEvent(KavoFramWork::CEventType::Tick_Second);
    }
    // The bus is a shared instance that outlives this function, while the handlers point into the
    // local vector. Without this removal they would dangle, and a repeated run of the benchmark
    // would add another 1,000 handlers to the old ones.
    bus->RemoveAllEvent(KavoFramWork::CEventType::Tick_Second);
    benchmark::DoNotOptimize(listeners.front().heard);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_BusDispatchTo1000Handlers);

void BM_Queue100000ActionsFrom4ThreadsAndDrain(benchmark::State& state) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25000;
    Engine::Runtime runtime;
    KavoFramWork::MainLoop::Init();
    long long ran = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&ran] {
                for (int i = 0; i < kPerThread; ++i) {
                    // The workers only queue the actions. The counter needs no lock because the
                    // actions run later, on the thread that calls Step.
                    KavoFramWork::MainLoop::DispatchMainQueue([&ran] { ++ran; });
                }
            });
        }
        // All workers are joined before the step, so the whole batch is in the queue when draining
        // starts.
        for (std::thread& thread : threads) {
            thread.join();
        }
        runtime.Step();
    }
    // One step per iteration has to run the full batch of 4 x 25,000 actions: after 3 iterations
    // the count must be 300,000, otherwise the result is reported as an error.
    if (ran != state.iterations() * kThreads * kPerThread) {
        state.SkipWithError("not every queued action ran");
    }
    state.SetItemsProcessed(state.iterations() * kThreads * kPerThread);
}
// Wall-clock time is used because the queueing happens on other threads, whose work the main
// thread's CPU time does not include.
BENCHMARK(BM_Queue100000ActionsFrom4ThreadsAndDrain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
