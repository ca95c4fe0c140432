#include "framework/core/persistence/DataProxy.h"

namespace KavoFramWork {

void DataProxy::SetListener(std::function<void(float)> progress, std::function<void()> finished) {
    if (progress) {
        onProcessCallback.Add(Delegate<float>::From(std::move(progress)));
    }
    if (finished) {
        _onFinishedAction.Add(Delegate<>::From(std::move(finished)));
    }
    _processValue = 0.0f;
}

bool DataProxy::MoveNext() {
    if (onProcessCallback.HasSubscribers()) {
        onProcessCallback.Invoke(m_isDone ? 1.0f : _processValue);
    }
    if (!m_isDone) {
        return true;
    }
    if (_onFinishedAction.HasSubscribers()) {
        _onFinishedAction.Invoke();
    }
    _processValue = 1.0f;
    OnDone();
    return !m_isDone;
}

Engine::Routine DataProxy::Run() {
    while (MoveNext()) {
        co_await Engine::NextFrame{};
    }
}

}  // namespace KavoFramWork
