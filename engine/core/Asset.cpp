#include "engine/core/Asset.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

Asset* Asset::Store(std::unique_ptr<Asset> asset) {
    return Runtime::Current().GetService<AssetStore>().Add(std::move(asset));
}

void Asset::DestroyNow() {
    MarkDead();
    Runtime* runtime = Runtime::CurrentOrNull();
    AssetStore* store = runtime != nullptr ? runtime->FindService<AssetStore>() : nullptr;
    if (store != nullptr) {
        store->Free(this);  // frees this asset
    }
}

AssetStore::~AssetStore() {
    // Destroying one asset may release others; free from the back until none is left.
    while (!m_Assets.empty()) {
        std::unique_ptr<Asset> last = std::move(m_Assets.back());
        m_Assets.pop_back();
    }
}

Asset* AssetStore::Add(std::unique_ptr<Asset> asset) {
    m_Assets.push_back(std::move(asset));
    return m_Assets.back().get();
}

bool AssetStore::Free(Asset* asset) {
    auto found =
        std::find_if(m_Assets.begin(), m_Assets.end(), [&](const auto& held) { return held.get() == asset; });
    if (found == m_Assets.end()) {
        return false;
    }
    std::unique_ptr<Asset> owned = std::move(*found);
    m_Assets.erase(found);
    return true;
}

std::size_t AssetStore::FreeUnused() {
    std::size_t freed = 0;
    for (bool again = true; again;) {
        again = false;
        // A freed asset may free others (or drop their handles): the index is checked each time.
        for (std::size_t i = m_Assets.size(); i-- > 0;) {
            if (i >= m_Assets.size() || !m_Assets[i]->IsUnused()) {
                continue;
            }
            std::unique_ptr<Asset> owned = std::move(m_Assets[i]);
            m_Assets.erase(m_Assets.begin() + static_cast<std::ptrdiff_t>(i));
            owned.reset();
            ++freed;
            again = true;
        }
    }
    return freed;
}

}  // namespace Engine
