#pragma once

#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

// An asynchronous load of one asset; a routine can co_await it.
class ResourceRequest : public IAsyncOperation {
public:
    explicit ResourceRequest(std::type_index type) : m_Type(type) {}

    bool IsDone() const override { return m_Done; }
    float GetProgress() const override { return m_Done ? 1.0f : m_Progress; }
    // The loaded asset; null before the end, or when the load failed.
    Asset* GetAsset() const { return m_Asset.Get(); }
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(m_Asset.Get());
    }
    std::type_index GetType() const { return m_Type; }

    // Set by the loader that runs the request.
    void SetProgress(float progress) { m_Progress = progress; }
    // Ends the request with its asset (null on failure).
    void Finish(Asset* asset) {
        m_Asset = asset;
        m_Done = true;
    }

private:
    std::type_index m_Type;
    Ref<Asset> m_Asset;
    float m_Progress = 0.0f;
    bool m_Done = false;
};

}  // namespace Engine
