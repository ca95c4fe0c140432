#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Graphic;

// A component that rewrites the vertex list of the graphic on its object after the graphic built
// it. Subclasses override ModifyMesh; the graphic rebuilds when the effect is switched on or off.
class BaseMeshEffect : public Behaviour {
public:
    // Rewrites the vertices in place.
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
    // The graphic on the same object, or null.
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
