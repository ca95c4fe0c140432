#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ICameraDrawable.h"
#include "engine/render/Material.h"

namespace Engine {

// Base of the components that draw in the scene: a material, a colour tint, a sorting layer by
// name and an order inside it. Drawn by every camera whose culling mask holds its object's layer.
class Renderer : public Behaviour, public ICameraDrawable {
public:
    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    int GetSortingLayerValue() const override;
    int GetSortingOrder() const override { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    // Null draws plainly.
    Material* GetMaterial() const { return m_Material.Get(); }
    void SetMaterial(Material* material) { m_Material = material; }

    bool IsSeenBy(const Camera& camera) const override;

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    Color m_Color = Color::White();
    Ref<Material> m_Material;
};

}  // namespace Engine
