#include "engine/assets/AssetLoaders.h"

#include <algorithm>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

namespace Engine {

namespace {

std::once_flag g_Builtins;
thread_local bool g_FillingBuiltins = false;

bool Takes(const AssetLoaders::Loader& loader, std::string_view extension) {
    return std::find(loader.extensions.begin(), loader.extensions.end(), extension) !=
           loader.extensions.end();
}

}  // namespace

std::mutex& AssetLoaders::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<AssetLoaders::Loader>& AssetLoaders::Table() {
    static std::vector<Loader> table;
    return table;
}

void AssetLoaders::EnsureBuiltins() {
    // The engine's own loaders come first, so that they stay the defaults of their extensions.
    if (g_FillingBuiltins) {
        return;
    }
    std::call_once(g_Builtins, [] {
        g_FillingBuiltins = true;
        TextAsset::RegisterLoader();
        Template::RegisterLoader();
        AssetBundleManifest::RegisterLoader();
        g_FillingBuiltins = false;
    });
}

void AssetLoaders::Add(Loader loader) {
    EnsureBuiltins();
    std::lock_guard lock(Mutex());
    std::vector<Loader>& table = Table();
    auto same = std::find_if(table.begin(), table.end(),
                             [&](const Loader& held) { return held.type == loader.type; });
    if (same != table.end()) {
        *same = std::move(loader);
    } else {
        table.push_back(std::move(loader));
    }
}

bool AssetLoaders::Find(std::string_view extension, std::type_index type, Loader& out) {
    EnsureBuiltins();
    std::lock_guard lock(Mutex());
    const Loader* fallback = nullptr;
    for (const Loader& loader : Table()) {
        if (!Takes(loader, extension)) {
            continue;
        }
        if (loader.type == type) {
            out = loader;
            return true;
        }
        if (fallback == nullptr) {
            fallback = &loader;
        }
    }
    if (fallback != nullptr) {
        out = *fallback;
    }
    return fallback != nullptr;
}

bool AssetLoaders::HasExact(std::string_view extension, std::type_index type) {
    Loader loader{type, {}, {}, {}};
    return Find(extension, type, loader) && loader.type == type;
}

}  // namespace Engine
