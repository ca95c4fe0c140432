#include "framework/objpools/ObjPoolManager.h"

#include "framework/core/tools/Debuger.h"
#include "framework/loading/ResourceManager.h"
#include "framework/objpools/PoolTemplate.h"

namespace Game::ObjPool {

namespace {
constexpr const char* kHolderName = "[ObjPools]";
constexpr std::string_view kCloneSuffix = "(Clone)";
}  // namespace

void ObjPoolManager::OnInit() {
    Engine::SceneObject* holder = Engine::SceneObject::Find(kHolderName);
    m_PoolsHolder = holder != nullptr ? holder : Engine::SceneObject::Create(kHolderName);
    GetSceneObject()->SetHideInHierarchy(true);
}

Core::ObjectPool* ObjPoolManager::GetPool(const std::string& templateName) {
    if (templateName.empty()) {
        return nullptr;
    }
    auto found = m_PoolDic.find(templateName);
    if (found == m_PoolDic.end()) {
        return nullptr;
    }
    if (!found->second.holder) {  // its holder was destroyed with the objects it kept
        m_PoolDic.erase(found);
        return nullptr;
    }
    return found->second.pool.get();
}

Core::ObjectPool* ObjPoolManager::CreateNewPool(const Engine::Object* templateObject, bool preInit,
                                                int preInitCount) {
    if (templateObject == nullptr) {
        KavoFramWork::Debuger::Log("ObjPoolManager : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    std::string name = KavoFramWork::PoolTemplate::NameOf(*templateObject);
    Engine::SceneObject* holder = Engine::SceneObject::Create("pool_" + name);
    holder->SetParent(m_PoolsHolder.Get(), false);
    auto pool = std::make_unique<Core::ObjectPool>(templateObject, 1, holder->GetTransform(), 0);
    if (preInit) {
        pool->Alloc(preInitCount);
    }
    Core::ObjectPool* made = pool.get();
    m_PoolDic[name] = Entry{std::move(pool), holder};
    return made;
}

void ObjPoolManager::PreInitPool(const Engine::Object* templateObject, int count) {
    if (templateObject != nullptr &&
        GetPool(KavoFramWork::PoolTemplate::NameOf(*templateObject)) == nullptr) {
        CreateNewPool(templateObject, true, count);
    }
}

void ObjPoolManager::PreInitPool(const std::string& resourcePath, int count) {
    PreInitPool(LoadTemplate(resourcePath), count);
}

Engine::SceneObject* ObjPoolManager::TakeOut(const Engine::Object* templateObject) {
    if (templateObject == nullptr) {
        return nullptr;
    }
    Core::ObjectPool* pool = GetPool(KavoFramWork::PoolTemplate::NameOf(*templateObject));
    if (pool == nullptr) {
        pool = CreateNewPool(templateObject, false, 0);
    }
    return pool != nullptr ? pool->Pop() : nullptr;
}

Engine::SceneObject* ObjPoolManager::TakeOut(const std::string& resourcePath) {
    return TakeOut(LoadTemplate(resourcePath));
}

bool ObjPoolManager::PutBack(Engine::SceneObject* object, const std::string& poolName) {
    if (object == nullptr) {
        return false;
    }
    std::string name = poolName.empty() ? object->GetName() : poolName;
    if (name.ends_with(kCloneSuffix)) {
        name.erase(name.size() - kCloneSuffix.size());
    }
    Core::ObjectPool* pool = GetPool(name);
    return pool != nullptr && pool->Push(object);
}

void ObjPoolManager::Clear() {
    for (auto& [name, entry] : m_PoolDic) {
        entry.pool->Clear(false);
    }
    m_PoolDic.clear();
}

Engine::Template* ObjPoolManager::LoadTemplate(const std::string& resourcePath) {
    KavoFramWork::ResourceManager* resources = KavoFramWork::ResourceManager::Instance();
    return resources != nullptr ? resources->Load<Engine::Template>(resourcePath) : nullptr;
}

}  // namespace Game::ObjPool
