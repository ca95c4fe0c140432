#pragma once

#include "engine/core/SceneObject.h"

namespace KavoFramWork {

// The part of a pooled scene object that remembers which template it came from.
class IObjPoolItem {
public:
    virtual ~IObjPoolItem() = default;

    // The object is handed out.
    virtual void OnGet() = 0;
    // The object is taken back.
    virtual void OnRelease() = 0;
    // The scene object that is pooled.
    virtual Engine::SceneObject* GetSceneObject() const = 0;
    // The instance id of the template the object was made from.
    virtual int ParentInstanceID() const = 0;
    virtual void SetParentInstanceID(int id) = 0;
};

}  // namespace KavoFramWork
