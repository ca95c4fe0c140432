#include "engine/assets/CloneContext.h"

namespace Engine {

SceneObject* CloneContext::Map(SceneObject* original) const {
    auto found = m_Objects.find(original);
    return found != m_Objects.end() ? found->second : original;
}

}  // namespace Engine
