#include "framework/objpools/PoolManager.h"

#include <cstdint>
#include <functional>

#include <fmt/format.h>

#include "framework/core/tools/Debuger.h"
#include "framework/loading/ResourceManager.h"
#include "framework/objpools/PoolTemplate.h"

namespace Game::ObjPool {

void PoolManager::OnInit() {
    m_PoolsHolder = GetSceneObject();
}

int PoolManager::GeneratePoolId(const std::string& resourcePath) {
    return static_cast<int>(static_cast<std::uint32_t>(std::hash<std::string>{}(resourcePath)));
}

PoolManager::Pool* PoolManager::GetPool(int id) {
    auto found = m_PoolsDic.find(id);
    return found != m_PoolsDic.end() ? found->second.get() : nullptr;
}

bool PoolManager::ReadSettings(const Engine::Template& original, PoolSettings& settings) {
    Engine::SceneObject* parked = Engine::SceneObject::Create("pool_probe");
    parked->SetActive(false);
    Engine::SceneObject* probe = KavoFramWork::PoolTemplate::Instantiate(&original, parked);
    IPoolObject* item = probe != nullptr ? probe->GetComponent<IPoolObject>() : nullptr;
    if (item != nullptr) {
        settings =
            PoolSettings{item->PreInitCountInPool(), item->IncreaseCountInPool(), item->MaxCountInPool()};
    }
    Engine::Object::DestroyImmediate(parked);
    return item != nullptr;
}

PoolManager::Pool* PoolManager::CreateNewPool(int id, const std::string& resourcePath, bool preInit) {
    Engine::Template* original = LoadTemplate(resourcePath);
    if (original == nullptr) {
        KavoFramWork::Debuger::Log(
            fmt::format("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}", resourcePath));
        return nullptr;
    }
    PoolSettings settings;
    if (!ReadSettings(*original, settings)) {
        KavoFramWork::Debuger::Log(fmt::format(
            "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}", resourcePath));
        return nullptr;
    }
    Engine::SceneObject* holder =
        Engine::SceneObject::Create("pool_" + KavoFramWork::PoolTemplate::NameOf(*original));
    holder->SetParent(m_PoolsHolder.Get(), false);
    auto pool = std::make_unique<Pool>(original, settings.increase, holder->GetTransform(), settings.max);
    if (preInit) {
        pool->Alloc(settings.preInit);
    }
    Pool* made = pool.get();
    m_PoolsDic[id] = std::move(pool);
    return made;
}

void PoolManager::PreInitPool(const std::string& resourcePath) {
    int id = GeneratePoolId(resourcePath);
    if (GetPool(id) == nullptr) {
        CreateNewPool(id, resourcePath, true);
    }
}

IPoolObject* PoolManager::TakeOut(const std::string& resourcePath) {
    int id = GeneratePoolId(resourcePath);
    Pool* pool = GetPool(id);
    if (pool == nullptr) {
        pool = CreateNewPool(id, resourcePath, false);
    }
    IPoolObject* item = pool != nullptr ? pool->Pop() : nullptr;
    if (item == nullptr) {
        return nullptr;
    }
    std::shared_ptr<PoolContext> context = item->poolContext();
    if (!context) {
        context = std::make_shared<PoolContext>();
        item->SetPoolContext(context);
    }
    context->poolId = id;
    context->putback = [manager = Engine::Ref<PoolManager>(this)](IPoolObject* back) {
        return manager && manager->PutBack(back);
    };
    return item;
}

bool PoolManager::PutBack(IPoolObject* item) {
    if (item == nullptr) {
        return false;
    }
    std::shared_ptr<PoolContext> context = item->poolContext();
    Pool* pool = context ? GetPool(context->poolId) : nullptr;
    if (pool == nullptr || !pool->Push(item)) {
        return false;
    }
    context->putback = nullptr;
    return true;
}

void PoolManager::Clear() {
    for (auto& [id, pool] : m_PoolsDic) {
        pool->Clear(false);
    }
    m_PoolsDic.clear();
}

Engine::Template* PoolManager::LoadTemplate(const std::string& resourcePath) {
    KavoFramWork::ResourceManager* resources = KavoFramWork::ResourceManager::Instance();
    return resources != nullptr ? resources->Load<Engine::Template>(resourcePath) : nullptr;
}

}  // namespace Game::ObjPool
