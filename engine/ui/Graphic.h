#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything the UI draws: a colour (its alpha fades the graphic), a material for an effect,
// a switch for taking part in event raycasts, and a vertex list built on demand from the rect and
// rewritten by the mesh effects on the object.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float GetAlpha() const { return m_Color.a; }
    void SetAlpha(float alpha);
    bool GetRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Null draws plainly.
    Material* GetMaterial() const { return m_Material.Get(); }
    void SetMaterial(Material* material);
    // The texture drawn; null draws the vertex colours on white.
    virtual const Texture* GetMainTexture() const { return nullptr; }

    RectTransform& GetRectTransform() const;
    // The nearest enabled canvas above (or on) the object.
    Canvas* GetCanvas() const;

    // Marks the vertex list for a rebuild before the next draw.
    void SetVerticesDirty() { m_VerticesDirty = true; }
    // Marks the layout that holds the graphic (its preferred size changed).
    void SetLayoutDirty();
    // The vertex list, rebuilt first when dirty or when the rect changed.
    const VertexHelper& GetMesh();

    // True when the screen point hits the graphic (its rect, unless a subclass says otherwise).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    // Builds the vertex list for the current rect; the default fills the rect with the colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);
    // True when the mesh must be rebuilt for reasons the subclass tracks.
    virtual bool IsMeshStale() const { return false; }
    Color32 GetColor32() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
    Ref<Material> m_Material;
    VertexHelper m_Mesh;
    Rect m_MeshRect{0, 0, -1, -1};
    bool m_VerticesDirty = true;
};

}  // namespace Engine
