#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/ResourceRequest.h"
#include "engine/core/Asset.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

// The built-in resources of the running engine, by path under the resources folder without the
// file's final extension. A path names exactly one file; a missing, ambiguous or unreadable
// file, or one of another type, gives null (logged).
class Resources {
public:
    // The asset of class T at the path; loaded once per run and then served from the cache.
    template <class T>
    static T* Load(std::string_view path);
    // Every asset of class T under the folder and its sub-folders, in path order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder);
    // Starts an asynchronous load; the request ends in a later frame (at once when cached).
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    // Frees every asset that no handle holds, at the end of the frame (now outside a frame).
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // The folder the resources come from.
    static std::string GetRoot();

private:
    static Asset* LoadAs(std::string_view path, std::type_index type);
    static std::vector<Asset*> LoadAllAs(std::string_view folder, std::type_index type);
    static std::shared_ptr<ResourceRequest> LoadAsyncAs(std::string_view path, std::type_index type);
    static void ReportWrongType(std::string_view path);
};

template <class T>
T* Resources::Load(std::string_view path) {
    Asset* asset = LoadAs(path, typeid(T));
    T* typed = dynamic_cast<T*>(asset);
    if (asset != nullptr && typed == nullptr) {
        ReportWrongType(path);
    }
    return typed;
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
    std::vector<T*> result;
    for (Asset* asset : LoadAllAs(folder, typeid(T))) {
        if (T* typed = dynamic_cast<T*>(asset)) {
            result.push_back(typed);
        }
    }
    return result;
}

template <class T>
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return LoadAsyncAs(path, typeid(T));
}

}  // namespace Engine
