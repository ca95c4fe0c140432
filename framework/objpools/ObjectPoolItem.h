#pragma once

#include "engine/core/Component.h"
#include "framework/objpools/IObjPoolItem.h"

namespace KavoFramWork {

// The default pool item: activates its object when handed out and deactivates it when taken
// back. Pooled cells derive from it, reset their own state in OnGet / OnRelease and call the base.
class ObjectPoolItem : public Engine::Component, public IObjPoolItem {
public:
    void OnGet() override;
    void OnRelease() override;
    Engine::SceneObject* GetSceneObject() const final { return Engine::Component::GetSceneObject(); }
    int ParentInstanceID() const final { return parentId; }
    void SetParentInstanceID(int id) final { parentId = id; }

    int parentId = 0;
};

}  // namespace KavoFramWork
