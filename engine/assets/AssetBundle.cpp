/*
 * Turns a zip archive into a loaded bundle and makes assets from its entries on request. Loading
 * runs in two steps: Unpack reads the archive without touching shared state, so it can run on a
 * worker, and Make then registers the bundle by name in a service of the current Runtime. Asset
 * requests find an entry by name, choose a loader by extension and type, and reuse a living asset
 * made earlier. The register and the asset cache both pair a raw pointer with a weak life token,
 * which must be checked before the pointer is used.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/BackgroundJob.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// The bundles of one run by name, held without handles; dead entries are skipped.
struct LoadedBundles {
    std::map<std::string, std::pair<AssetBundle*, std::weak_ptr<const Detail::Life>>, std::less<>> byName;

    AssetBundle* Find(std::string_view name) const {
        auto found = byName.find(name);
        if (found == byName.end()) {
            return nullptr;
        }
        // The raw pointer may outlive its object, so it is returned only while the token says the
        // bundle is alive.
        auto life = found->second.second.lock();
        return life && life->alive ? found->second.first : nullptr;
    }
};

std::string Lower(std::string_view text) {
    std::string result(text);
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // bytes above 127 can be.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

AssetData MakeData(const std::string& entry, const std::vector<std::uint8_t>& bytes) {
    AssetData data;
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole entry is the file
    // name. For "ui/star.png" split into "star" and its extension, the path becomes "ui/star".
    std::string fileName = entry.substr(entry.rfind('/') + 1);
    ResourceIndex::SplitExtension(fileName, data.name, data.extension);
    data.path = entry.substr(0, entry.size() - fileName.size()) + data.name;
    data.bytes = bytes;
    return data;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::string> dependencies, ZipArchive::Entries entries)
    : Asset(std::move(name)), m_Dependencies(std::move(dependencies)), m_Entries(std::move(entries)) {}

bool AssetBundle::Unpack(const std::vector<std::uint8_t>& bytes, ZipArchive::Entries& entries,
                         std::string& name, std::vector<std::string>& dependencies, std::string& error) {
    if (!ZipArchive::Read(bytes, entries, error)) {
        return false;
    }
    auto info = entries.find(kInfoEntry);
    if (info == entries.end()) {
        error = std::string("no ") + kInfoEntry;
        return false;
    }
    // Exceptions are turned off, so bad text gives a discarded value, which fails the is_object
    // test below.
    nlohmann::json json = nlohmann::json::parse(info->second, nullptr, false);
    bool ok = json.is_object() && json.contains("name") && json["name"].is_string() &&
              !json["name"].get<std::string>().empty();
    // A missing list counts as empty. The value call throws on anything but an object, so it is
    // made only once the checks above have passed.
    const nlohmann::json deps = ok ? json.value("dependencies", nlohmann::json::array()) : nlohmann::json();
    ok = ok && deps.is_array() &&
         std::all_of(deps.begin(), deps.end(), [](const auto& d) { return d.is_string(); });
    if (!ok) {
        error = std::string("a malformed ") + kInfoEntry;
        return false;
    }
    name = json["name"].get<std::string>();
    dependencies = deps.get<std::vector<std::string>>();
    // Removed so that it is neither listed nor found as an asset. The name and dependencies are
    // already copied out.
    entries.erase(info);
    return true;
}

AssetBundle* AssetBundle::Make(bool unpacked, std::string name, std::vector<std::string> dependencies,
                               ZipArchive::Entries entries, const std::string& error,
                               const std::string& source) {
    if (!unpacked) {
        Log::Error("AssetBundle: cannot load " + source + ": " + error);
        return nullptr;
    }
    LoadedBundles& loaded = Runtime::Current().GetService<LoadedBundles>();
    // The name is known only after unpacking, so a duplicate is refused here and its unpacked
    // entries are dropped.
    if (loaded.Find(name) != nullptr) {
        Log::Error("AssetBundle: cannot load " + source + ": the bundle '" + name + "' is already loaded");
        return nullptr;
    }
    auto* bundle = Asset::Create<AssetBundle>(name, std::move(dependencies), std::move(entries));
    loaded.byName[name] = {bundle, bundle->LifeToken()};
    return bundle;
}

AssetBundle* AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    ZipArchive::Entries entries;
    std::string name;
    std::vector<std::string> dependencies;
    std::string error;
    // Unpack runs in its own statement because it fills the variables that the next call moves
    // from, and the order in which arguments are evaluated is not fixed.
    bool unpacked = Unpack(bytes, entries, name, dependencies, error);
    return Make(unpacked, std::move(name), std::move(dependencies), std::move(entries), error, "bytes");
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!FileBytes::Read(path, bytes, error)) {
        Log::Error("AssetBundle: " + error);
        return nullptr;
    }
    ZipArchive::Entries entries;
    std::string name;
    std::vector<std::string> dependencies;
    bool unpacked = Unpack(bytes, entries, name, dependencies, error);
    return Make(unpacked, std::move(name), std::move(dependencies), std::move(entries), error, path);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    return LoadAsync(std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)), std::string());
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    return LoadAsync(nullptr, path);
}

// An empty path means that the bytes were given by the caller. The worker and the completion step
// share one Work object, which the two lambdas keep alive; the completion step alone makes the
// bundle and finishes the request.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadAsync(
    std::shared_ptr<std::vector<std::uint8_t>> bytes, const std::string& path) {
    struct Work {
        std::shared_ptr<std::vector<std::uint8_t>> bytes;
        ZipArchive::Entries entries;
        std::string name;
        std::vector<std::string> dependencies;
        std::string error;
        bool unpacked = false;
    };
    auto work = std::make_shared<Work>();
    // The worker dereferences the buffer in either case, so a load from a file gets an empty one
    // to read into.
    work->bytes = bytes ? std::move(bytes) : std::make_shared<std::vector<std::uint8_t>>();
    auto request = std::make_shared<AssetBundleCreateRequest>();
    BackgroundJob::Run(
        [work, path] {
            if (path.empty() || FileBytes::Read(path, *work->bytes, work->error)) {
                work->unpacked =
                    Unpack(*work->bytes, work->entries, work->name, work->dependencies, work->error);
            }
            // Frees the packed archive as soon as the entries are out, rather than when the
            // request completes.
            work->bytes.reset();
        },
        [work, request, path] {
            request->Finish(Make(work->unpacked, std::move(work->name), std::move(work->dependencies),
                                 std::move(work->entries), work->error, path.empty() ? "bytes" : path));
        });
    return request;
}

AssetBundle* AssetBundle::Find(std::string_view name) {
    return Runtime::Current().GetService<LoadedBundles>().Find(name);
}

// The rules form the outer loop, so a full path match in one entry beats a file name match in
// another. For an entry "UI/Star.png", the names "ui/star.png", "ui/star", "star.png" and "star"
// match under rules 0 to 3. The returned pointer refers to a key of m_Entries.
const std::string* AssetBundle::FindEntry(std::string_view name) const {
    std::string wanted = Lower(name);
    // Tried in order: the whole path, the path without extension, the file name, its stem.
    for (int rule = 0; rule < 4; ++rule) {
        for (const auto& [entry, bytes] : m_Entries) {
            std::string path = Lower(entry);
            std::string fileName = path.substr(path.rfind('/') + 1);
            std::string key = rule < 2 ? path : fileName;
            // A dot in first place is kept, so a name such as ".config" is not cut down to
            // nothing.
            if (rule % 2 == 1 && key.rfind('.') != std::string::npos && key.rfind('.') > 0) {
                key.erase(key.rfind('.'));
            }
            if (key == wanted) {
                return &entry;
            }
        }
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [entry, bytes] : m_Entries) {
        names.push_back(entry);
    }
    return names;
}

Asset* AssetBundle::FindLoaded(const std::string& key) {
    auto found = m_Loaded.find(key);
    if (found == m_Loaded.end()) {
        return nullptr;
    }
    auto life = found->second.life.lock();
    return life && life->alive ? found->second.asset : nullptr;
}

Asset* AssetBundle::LoadAssetAs(std::string_view name, std::type_index type) {
    const std::string* entry = FindEntry(name);
    // Made without bytes at first: the extension is enough to choose a loader, and the content is
    // copied only if the cache has no living asset.
    AssetData data = entry != nullptr ? MakeData(*entry, {}) : AssetData{};
    AssetLoaders::Loader loader{type, {}, {}, {}};
    if (entry == nullptr || !AssetLoaders::Find(data.extension, type, loader)) {
        Log::Warning("AssetBundle '" + GetName() + "': no loadable asset '" + std::string(name) + "'");
        return nullptr;
    }
    // The loader's type is part of the key, so one entry loaded as two types gives two cached
    // assets.
    std::string key = *entry + '\n' + loader.type.name();
    if (Asset* cached = FindLoaded(key)) {
        return cached;
    }
    data.bytes = m_Entries.at(*entry);
    if (loader.prepare) {
        data.prepared = loader.prepare(data);
    }
    Asset* asset = loader.create(data);
    // A failed creation is not cached, so the next request tries again.
    if (asset != nullptr) {
        m_Loaded[key] = Loaded{asset, asset->LifeToken()};
    }
    return asset;
}

std::shared_ptr<ResourceRequest> AssetBundle::LoadAssetAsyncAs(std::string_view name, std::type_index type) {
    auto request = std::make_shared<ResourceRequest>(type);
    const std::string* entry = FindEntry(name);
    AssetLoaders::Loader loader{type, {}, {}, {}};
    auto data = std::make_shared<AssetData>(entry != nullptr ? MakeData(*entry, {}) : AssetData{});
    if (entry == nullptr || !AssetLoaders::Find(data->extension, type, loader)) {
        Log::Warning("AssetBundle '" + GetName() + "': no loadable asset '" + std::string(name) + "'");
        // The request is finished at once on failure, and likewise on a cache hit, so the caller
        // gets a request in every case.
        request->Finish(nullptr);
        return request;
    }
    std::string key = *entry + '\n' + loader.type.name();
    if (Asset* cached = FindLoaded(key)) {
        request->Finish(cached);
        return request;
    }
    data->bytes = m_Entries.at(*entry);
    // The bundle may be unloaded while the worker runs. The completion step asks this reference
    // for it again instead of using the raw this pointer.
    Ref<AssetBundle> self(this);
    BackgroundJob::Run(
        [data, prepare = loader.prepare] {
            if (prepare) {
                data->prepared = prepare(*data);
            }
        },
        [data, request, self, key, create = loader.create] {
            AssetBundle* bundle = self.Get();
            // Looked up a second time because another load of the same asset may have finished in
            // the meantime; both requests then get the same object. If the bundle is gone, nothing
            // is created and the request finishes with null.
            Asset* asset = bundle != nullptr ? bundle->FindLoaded(key) : nullptr;
            if (bundle != nullptr && asset == nullptr) {
                asset = create(*data);
                if (asset != nullptr) {
                    bundle->m_Loaded[key] = Loaded{asset, asset->LifeToken()};
                }
            }
            request->Finish(asset);
        });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [key, loaded] : m_Loaded) {
            // An asset may have been destroyed elsewhere since it was loaded, so its token is
            // checked before it is destroyed here.
            auto life = loaded.life.lock();
            if (life && life->alive) {
                Object::DestroyImmediate(loaded.asset);
            }
        }
    }
    m_Loaded.clear();
    // The Runtime may already be gone, and then there is no register to update.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->GetService<LoadedBundles>().byName.erase(GetName());
    }
    // Must come last, since the members and the name are used above. The bundle pointer is not to
    // be used after this call.
    Object::DestroyImmediate(this);
}

}  // namespace Engine
