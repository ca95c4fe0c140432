#include "engine/assets/BackgroundJob.h"

#include <atomic>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/ThreadPool.h"

namespace Engine {

void BackgroundJob::Run(std::function<void()> work, std::function<void()> finish) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto hook = std::make_shared<Runtime::HookId>();
    Runtime& runtime = Runtime::Current();
    *hook = runtime.AddFrameHook(FramePhase::BeforeUpdate, [done, hook, finish = std::move(finish)] {
        if (done->load(std::memory_order_acquire)) {
            Runtime::Current().RemoveFrameHook(*hook);
            finish();
        }
    });
    ThreadPool::Shared().Enqueue([done, work = std::move(work)] {
        work();
        done->store(true, std::memory_order_release);
    });
}

}  // namespace Engine
