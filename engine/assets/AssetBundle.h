#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Asset.h"

namespace Engine {

// A packaged set of resources: a zip archive whose "bundle.json" names the bundle and the
// bundles it depends on ({"name": ..., "dependencies": [...]}) and whose other entries are the
// asset files by path with their extensions. Assets are made by the same loaders as resources.
// One bundle of a name is loaded at a time.
class AssetBundle : public Asset {
public:
    static constexpr const char* kInfoEntry = "bundle.json";

    AssetBundle(std::string name, std::vector<std::string> dependencies, ZipArchive::Entries entries);

    // Loads a bundle; null (logged) for a missing, damaged or already loaded one.
    static AssetBundle* LoadFromFile(const std::string& path);
    static AssetBundle* LoadFromMemory(std::vector<std::uint8_t> bytes);
    // The same with the reading and unpacking on a worker thread.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    // The loaded bundle of the name, or null.
    static AssetBundle* Find(std::string_view name);

    // The asset of class T by name: its path in the bundle with or without the extension, or
    // its file name with or without it (letter case ignored); null (logged) when missing.
    template <class T>
    T* LoadAsset(std::string_view name) {
        return dynamic_cast<T*>(LoadAssetAs(name, typeid(T)));
    }
    // The same, made on the main thread after a worker prepared it.
    template <class T>
    std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsyncAs(name, typeid(T));
    }
    // The entry paths of the bundle's assets.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const { return FindEntry(name) != nullptr; }
    const std::vector<std::string>& GetDependencies() const { return m_Dependencies; }
    // Destroys the bundle, and with `unloadAllLoadedObjects` every asset loaded from it.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Loaded {
        Asset* asset = nullptr;
        std::weak_ptr<const Detail::Life> life;
    };

    // Unpacks on any thread; the bundle's name and dependencies come from its info entry.
    static bool Unpack(const std::vector<std::uint8_t>& bytes, ZipArchive::Entries& entries,
                       std::string& name, std::vector<std::string>& dependencies, std::string& error);
    // Makes the bundle on the main thread; null (logged) for an error or a name already loaded.
    static AssetBundle* Make(bool unpacked, std::string name, std::vector<std::string> dependencies,
                             ZipArchive::Entries entries, const std::string& error,
                             const std::string& source);
    static std::shared_ptr<AssetBundleCreateRequest> LoadAsync(
        std::shared_ptr<std::vector<std::uint8_t>> bytes, const std::string& path);
    const std::string* FindEntry(std::string_view name) const;
    Asset* LoadAssetAs(std::string_view name, std::type_index type);
    std::shared_ptr<ResourceRequest> LoadAssetAsyncAs(std::string_view name, std::type_index type);
    Asset* FindLoaded(const std::string& key);

    std::vector<std::string> m_Dependencies;
    ZipArchive::Entries m_Entries;
    std::map<std::string, Loaded> m_Loaded;
};

}  // namespace Engine
