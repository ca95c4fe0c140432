#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace KavoFramWork {

// The idle copies of one template. Copies in use are not tracked.
class SinglePool {
public:
    // An idle copy handed out again, or a new one (with a pool item stamped with the template's
    // id); null for no template or a copy that cannot be made.
    Engine::SceneObject* Get(const Engine::Object* templateObject);
    // Takes an object back; false for null, an object without a pool item, or one its pool item
    // destroyed. Duplicates are not looked for.
    bool Release(Engine::SceneObject* object);
    // Destroys the idle copies (at the end of the frame) and empties the stack.
    void Clear();
    std::size_t IdleCount() const { return m_pool.size(); }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> m_pool;
};

}  // namespace KavoFramWork
