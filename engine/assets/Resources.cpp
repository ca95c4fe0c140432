/*
 * Forwards loads and the root folder query to the ResourceStore of the current Runtime, so cache
 * and folder belong to that run; unloading goes to its AssetStore instead.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ResourceStore.h"
#include "engine/log/Log.h"

namespace Engine {

Asset* Resources::LoadAs(std::string_view path, std::type_index type) {
    return Runtime::Current().GetService<ResourceStore>().Load(path, type);
}

std::vector<Asset*> Resources::LoadAllAs(std::string_view folder, std::type_index type) {
    return Runtime::Current().GetService<ResourceStore>().LoadAll(folder, type);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncAs(std::string_view path, std::type_index type) {
    return Runtime::Current().GetService<ResourceStore>().LoadAsync(path, type);
}

void Resources::ReportWrongType(std::string_view path) {
    Log::Warning("Resources: '" + std::string(path) + "' is not of the asked type");
}

std::string Resources::GetRoot() {
    return Runtime::Current().GetService<ResourceStore>().GetIndex().GetRoot().string();
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    Runtime& runtime = Runtime::Current();
    auto unload = [operation] {
        Runtime::Current().GetService<AssetStore>().FreeUnused();
        operation->Finish();
    };
    // Outside a frame the assets are freed at once, and the operation is already finished when the
    // caller gets it.
    if (!runtime.IsInFrame()) {
        unload();
        return operation;
    }
    // The id is known only after AddFrameHook returns, so the hook reads it through a shared
    // pointer; it then removes itself and so runs once.
    auto hook = std::make_shared<Runtime::HookId>();
    *hook = runtime.AddFrameHook(FramePhase::EndOfFrame, [unload, hook] {
        unload();
        Runtime::Current().RemoveFrameHook(*hook);
    });
    return operation;
}

}  // namespace Engine
