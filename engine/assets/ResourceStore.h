#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/core/Runtime.h"

namespace Engine {

// One run's built-in resources: the folder index, the assets loaded from it (held without a
// handle, so that unused ones can be released) and the asynchronous loads under way.
class ResourceStore {
public:
    ResourceStore();
    ~ResourceStore();
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // The asset at the path made by the loader for `type`; cached per path and loader.
    Asset* Load(std::string_view path, std::type_index type);
    // The assets under the folder (and its sub-folders) whose extension a loader takes.
    std::vector<Asset*> LoadAll(std::string_view folder, std::type_index type);
    // Reads and prepares the file on a worker thread and makes the asset on the main thread.
    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::type_index type);
    // Points the store at another folder; the cache is kept.
    void SetRoot(std::string root);
    const ResourceIndex& GetIndex();

    // The "resources-dir" setting, else a "resources" folder next to the executable or above it.
    static std::string FindRoot();

private:
    struct Cached {
        Asset* asset = nullptr;
        std::weak_ptr<const Detail::Life> life;
    };
    struct Job {
        std::atomic<bool> started{false};  // taken by a worker, or by a load that needs it now
        std::atomic<bool> finished{false};
        std::atomic<float> progress{0.0f};
        AssetData data;
        std::string error;
    };
    struct Pending {
        std::shared_ptr<ResourceRequest> request;
        std::string key;
        AssetLoaders::Loader loader;
        std::shared_ptr<Job> job;
    };

    // A load asked for now of a path being loaded in the background: the job's result, waited for
    // when a worker runs it and read here when none has taken it yet; null when none is pending.
    Asset* TakePending(const ResourceIndex::Entry& entry, const std::string& key, std::type_index type,
                       bool& found);
    bool Prepare(std::string_view path, std::type_index type, const ResourceIndex::Entry*& entry,
                 AssetLoaders::Loader& loader, std::string& key);
    Asset* FindCached(const std::string& key);
    Asset* Finish(const std::string& key, const AssetLoaders::Loader& loader, AssetData& data);
    void PollPending();

    std::optional<ResourceIndex> m_Index;
    std::string m_Root;
    std::map<std::string, Cached, std::less<>> m_Cache;
    std::vector<Pending> m_Pending;
    Runtime::HookId m_Hook = 0;
    bool m_HasHook = false;
};

}  // namespace Engine
