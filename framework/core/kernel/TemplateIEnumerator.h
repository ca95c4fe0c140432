#pragma once

#include <functional>
#include <memory>

#include "engine/scene/AsyncOperation.h"

namespace KavoFramWork {

// A wait a routine can co_await until a callback marks it finished.
class TemplateIEnumerator final : public Engine::IAsyncOperation {
public:
    using Starter = std::function<void(const std::shared_ptr<TemplateIEnumerator>&)>;

    // Makes the wait and calls the starter with it at once; without a starter it is finished.
    static std::shared_ptr<TemplateIEnumerator> Create(const Starter& starter);
    // Marks the wait finished; the routine resumes at its next check.
    void Finished() { m_IsDone = true; }
    // Whether Finished was called.
    bool IsDone() const override { return m_IsDone; }
    // The wait's current value: always none.
    const void* Current() const { return nullptr; }
    // Does nothing: a wait cannot be restarted.
    void Reset() {}

private:
    bool m_IsDone = false;
};

}  // namespace KavoFramWork
