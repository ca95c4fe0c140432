#include "engine/assets/ResourceStore.h"

#include <algorithm>

#include "engine/assets/FileBytes.h"
#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"

namespace Engine {

namespace {

AssetData MakeData(const ResourceIndex::Entry& entry) {
    AssetData data;
    data.path = entry.path;
    data.name = entry.file.stem().string();
    data.extension = entry.extension;
    return data;
}

bool ReadAndPrepare(const ResourceIndex::Entry& entry, const AssetLoaders::Loader& loader, AssetData& data,
                    std::string& error, std::atomic<float>* progress = nullptr) {
    if (!FileBytes::Read(entry.file, data.bytes, error)) {
        return false;
    }
    if (progress != nullptr) {
        progress->store(0.5f);
    }
    if (loader.prepare) {
        data.prepared = loader.prepare(data);
    }
    return true;
}

}  // namespace

ResourceStore::ResourceStore() : m_Root(FindRoot()) {}

ResourceStore::~ResourceStore() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (m_HasHook && runtime != nullptr) {
        runtime->RemoveFrameHook(m_Hook);
    }
}

std::string ResourceStore::FindRoot() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (runtime != nullptr && runtime->GetSettings().Has("resources-dir")) {
        return runtime->GetSettings().GetString("resources-dir");
    }
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    for (std::filesystem::path folder = executable.parent_path(); !error && !folder.empty();
         folder = folder.parent_path()) {
        std::error_code missing;  // a folder without "resources" is no reason to stop looking
        if (std::filesystem::is_directory(folder / "resources", missing)) {
            return (folder / "resources").string();
        }
        if (folder == folder.root_path()) {
            break;
        }
    }
    return "resources";
}

void ResourceStore::SetRoot(std::string root) {
    m_Root = std::move(root);
    m_Index.reset();
}

const ResourceIndex& ResourceStore::GetIndex() {
    if (!m_Index) {
        m_Index.emplace(m_Root);
    }
    return *m_Index;
}

bool ResourceStore::Prepare(std::string_view path, std::type_index type, const ResourceIndex::Entry*& entry,
                            AssetLoaders::Loader& loader, std::string& key) {
    std::string error;
    entry = GetIndex().Resolve(path, error);
    if (entry == nullptr) {
        Log::Warning("Resources: " + error);
        return false;
    }
    if (!AssetLoaders::Find(entry->extension, type, loader)) {
        Log::Warning("Resources: no loader takes '" + entry->file.filename().string() + "'");
        return false;
    }
    key = entry->path + '\n' + loader.type.name();
    return true;
}

Asset* ResourceStore::FindCached(const std::string& key) {
    auto found = m_Cache.find(key);
    if (found == m_Cache.end()) {
        return nullptr;
    }
    std::shared_ptr<const Detail::Life> life = found->second.life.lock();
    if (life && life->alive) {
        return found->second.asset;
    }
    m_Cache.erase(found);
    return nullptr;
}

Asset* ResourceStore::Finish(const std::string& key, const AssetLoaders::Loader& loader, AssetData& data) {
    Asset* asset = loader.create(data);
    if (asset == nullptr) {
        Log::Warning("Resources: '" + data.path + "." + data.extension + "' could not be loaded");
        return nullptr;
    }
    m_Cache[key] = Cached{asset, asset->LifeToken()};
    return asset;
}

Asset* ResourceStore::Load(std::string_view path, std::type_index type) {
    const ResourceIndex::Entry* entry = nullptr;
    AssetLoaders::Loader loader{type, {}, {}, {}};
    std::string key;
    if (!Prepare(path, type, entry, loader, key)) {
        return nullptr;
    }
    if (Asset* cached = FindCached(key)) {
        return cached;
    }
    bool pending = false;
    if (Asset* taken = TakePending(*entry, key, type, pending); pending) {
        return taken;
    }
    AssetData data = MakeData(*entry);
    std::string error;
    if (!ReadAndPrepare(*entry, loader, data, error)) {
        Log::Warning("Resources: " + error);
        return nullptr;
    }
    return Finish(key, loader, data);
}

std::vector<Asset*> ResourceStore::LoadAll(std::string_view folder, std::type_index type) {
    std::vector<Asset*> result;
    for (const ResourceIndex::Entry* entry : GetIndex().ListFolder(folder)) {
        AssetLoaders::Loader loader{type, {}, {}, {}};
        if (!AssetLoaders::Find(entry->extension, type, loader)) {
            continue;
        }
        if (Asset* asset = Load(entry->path, type)) {
            result.push_back(asset);
        }
    }
    return result;
}

std::shared_ptr<ResourceRequest> ResourceStore::LoadAsync(std::string_view path, std::type_index type) {
    auto request = std::make_shared<ResourceRequest>(type);
    const ResourceIndex::Entry* entry = nullptr;
    AssetLoaders::Loader loader{type, {}, {}, {}};
    std::string key;
    if (!Prepare(path, type, entry, loader, key)) {
        request->Finish(nullptr);
        return request;
    }
    if (Asset* cached = FindCached(key)) {
        request->Finish(cached);
        return request;
    }
    for (const Pending& pending : m_Pending) {
        if (pending.key == key && pending.request->GetType() == type) {
            return pending.request;  // one load per path
        }
    }
    auto job = std::make_shared<Job>();
    job->data = MakeData(*entry);
    ThreadPool::Shared().Enqueue([job, entry = *entry, loader] {
        if (job->started.exchange(true)) {
            return;  // a load needed it first and read it itself
        }
        ReadAndPrepare(entry, loader, job->data, job->error, &job->progress);
        job->finished.store(true, std::memory_order_release);
        job->finished.notify_all();
    });
    m_Pending.push_back(Pending{request, key, loader, job});
    if (!m_HasHook) {
        m_Hook = Runtime::Current().AddFrameHook(FramePhase::BeforeUpdate, [this] { PollPending(); });
        m_HasHook = true;
    }
    return request;
}

Asset* ResourceStore::TakePending(const ResourceIndex::Entry& entry, const std::string& key,
                                  std::type_index type, bool& found) {
    auto pending = std::find_if(m_Pending.begin(), m_Pending.end(), [&](const Pending& each) {
        return each.key == key && each.request->GetType() == type;
    });
    found = pending != m_Pending.end();
    if (!found) {
        return nullptr;
    }
    Pending taken = std::move(*pending);
    m_Pending.erase(pending);
    Job& job = *taken.job;
    if (!job.started.exchange(true)) {
        ReadAndPrepare(entry, taken.loader, job.data, job.error);
    } else {
        job.finished.wait(false, std::memory_order_acquire);
    }
    Asset* asset = FindCached(key);
    if (asset == nullptr && job.error.empty()) {
        asset = Finish(key, taken.loader, job.data);
    } else if (asset == nullptr) {
        Log::Warning("Resources: " + job.error);
    }
    taken.request->Finish(asset);
    return asset;
}

void ResourceStore::PollPending() {
    // Finishing may start other loads; take the finished ones out first.
    std::vector<Pending> finished;
    std::erase_if(m_Pending, [&](Pending& pending) {
        if (!pending.job->finished.load(std::memory_order_acquire)) {
            pending.request->SetProgress(pending.job->progress.load());
            return false;
        }
        finished.push_back(std::move(pending));
        return true;
    });
    for (Pending& pending : finished) {
        Asset* asset = FindCached(pending.key);
        if (asset == nullptr && pending.job->error.empty()) {
            asset = Finish(pending.key, pending.loader, pending.job->data);
        } else if (asset == nullptr) {
            Log::Warning("Resources: " + pending.job->error);
        }
        pending.request->Finish(asset);
    }
}

}  // namespace Engine
