#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// Tells whether an object still lives without holding it: unlike Ref, a watch does not count
// as a use of the object (caches watch the textures they were made from).
class ObjectWatch {
public:
    ObjectWatch() = default;
    explicit ObjectWatch(const Object& object) : m_Life(object.LifeToken()) {}

    bool IsAlive() const {
        std::shared_ptr<const Detail::Life> life = m_Life.lock();
        return life && life->alive;
    }

private:
    std::weak_ptr<const Detail::Life> m_Life;
};

}  // namespace Engine
