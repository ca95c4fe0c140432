#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/persistence/IDataProxy.h"

namespace KavoFramWork {

// Base of the data proxies: loaded once, then stepped once per frame until it reports done.
class DataProxy : public IDataProxy {
public:
    void Init() override {}
    // Whether the proxy's data is ready.
    bool IsDone() const { return m_isDone; }
    // Adds the progress and finished listeners (null ones are skipped) and sets the progress to 0.
    void SetListener(std::function<void(float)> progress, std::function<void()> finished);
    // One step: reports progress; once done, calls the finished listeners and OnDone and
    // answers false (unless OnDone cleared the done flag). True while not done.
    bool MoveNext();
    // A routine that steps the proxy once per frame until MoveNext answers false.
    Engine::Routine Run();
    // The routine contract's current value: always none.
    const void* Current() const { return nullptr; }
    // OnReset.
    void Reset() { OnReset(); }

protected:
    virtual void OnReset() { m_isDone = false; }
    virtual void OnDone() {}

    bool m_isDone = false;
    float _processValue = 0.0f;

private:
    Action<float> onProcessCallback;
    Action<> _onFinishedAction;
};

}  // namespace KavoFramWork
