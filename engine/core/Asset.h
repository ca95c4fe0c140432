#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Base of engine objects that are not part of a scene: textures, sprites, meshes, materials,
// fonts, clips, templates. The running engine's asset store owns them; keep them with Ref<T>.
// DestroyImmediate (or Destroy) frees one; the store frees the rest when the run ends.
class Asset : public Object {
public:
    // Makes an asset owned by the running engine's store.
    template <class T, class... Args>
    static T* Create(Args&&... args);

    // True when no handle (Ref) holds the asset.
    virtual bool IsUnused() const { return HandleCount() == 0; }

protected:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}
    void DestroyNow() override;

private:
    static Asset* Store(std::unique_ptr<Asset> asset);
};

// The store of one run's assets.
class AssetStore {
public:
    AssetStore() = default;
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    Asset* Add(std::unique_ptr<Asset> asset);
    // Frees the asset now; false when the store does not hold it.
    bool Free(Asset* asset);
    // Frees every asset that no handle holds, again until freeing releases no more; the count.
    std::size_t FreeUnused();
    std::size_t GetCount() const { return m_Assets.size(); }

private:
    std::vector<std::unique_ptr<Asset>> m_Assets;
};

template <class T, class... Args>
T* Asset::Create(Args&&... args) {
    static_assert(std::is_base_of_v<Asset, T>);
    return static_cast<T*>(Store(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace Engine
