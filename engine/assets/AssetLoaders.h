#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetData.h"
#include "engine/core/Asset.h"

namespace Engine {

// The process-wide table of asset loaders by asset class and file extension. Modules register
// theirs at start-up (textures by the renderer, clips by the audio module, ...); the first
// loader registered for an extension is its default.
class AssetLoaders {
public:
    // Runs on a worker thread for asynchronous loads (on the caller's thread otherwise).
    using Prepare = std::function<std::shared_ptr<void>(const AssetData&)>;
    // Runs on the main thread; null (logged by the loader) when the bytes do not make an asset.
    using Create = std::function<Asset*(const AssetData&)>;

    struct Loader {
        std::type_index type;
        std::vector<std::string> extensions;
        Create create;
        Prepare prepare;
    };

    // Registers (or replaces) the loader of class T for the extensions (lower case, no dot).
    template <class T>
    static void Register(std::vector<std::string> extensions, std::function<T*(const AssetData&)> create,
                         Prepare prepare = {});
    // The loader for the extension that makes exactly `type`, else the extension's default;
    // false when no loader takes the extension.
    static bool Find(std::string_view extension, std::type_index type, Loader& out);
    // Whether any loader registered for the extension makes exactly `type`.
    static bool HasExact(std::string_view extension, std::type_index type);

private:
    static void EnsureBuiltins();
    static void Add(Loader loader);
    static std::mutex& Mutex();
    static std::vector<Loader>& Table();
};

template <class T>
void AssetLoaders::Register(std::vector<std::string> extensions, std::function<T*(const AssetData&)> create,
                            Prepare prepare) {
    static_assert(std::is_base_of_v<Asset, T>);
    Add(Loader{std::type_index(typeid(T)), std::move(extensions),
               [create = std::move(create)](const AssetData& data) -> Asset* { return create(data); },
               std::move(prepare)});
}

}  // namespace Engine
