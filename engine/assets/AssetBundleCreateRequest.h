#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

class AssetBundle;

// An asynchronous bundle load; a routine can co_await it.
class AssetBundleCreateRequest : public IAsyncOperation {
public:
    bool IsDone() const override { return m_Done; }
    // The bundle; null before the end or when the load failed.
    AssetBundle* GetAssetBundle() const { return m_Bundle.Get(); }

    // Ends the request with its bundle (null on failure).
    void Finish(AssetBundle* bundle);

private:
    Ref<AssetBundle> m_Bundle;
    bool m_Done = false;
};

}  // namespace Engine
