#pragma once

#include <vector>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Deep copies of scene objects. A part built from a template is built again from its template
// node (taking the source's name, active state and transform, and the template's state for the
// rest); any other part is copied component by component through the registered cloners: a
// component whose class has no cloner is left out of the copy (logged as a warning).
class ObjectCloner {
public:
    // The copy, named with "(Clone)", under the parent; its Awake and OnEnable run once the
    // whole copy exists. Null (logged) when it cannot be made.
    static SceneObject* Clone(const SceneObject& source, SceneObject* parent);

private:
    struct Copy {
        const Component* source;
        Component* copy;
        const TemplateRegistry::ComponentType* type;
    };

    SceneObject* CloneNode(const SceneObject& source, SceneObject* parent, bool top);
    void CopyComponents(const SceneObject& source, SceneObject& copy);

    CloneContext m_Context;
    std::vector<Copy> m_Copies;
};

}  // namespace Engine
