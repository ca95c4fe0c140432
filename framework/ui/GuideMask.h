#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

// A full-screen graphic that darkens everything but a hole over a target element: four bands
// around the hole and, over it, one quad with the mask texture stretched across it (its shader,
// "UI/GuideMask", fades the quad out towards the middle). Pointer input passes through the hole
// only (or not at all with rayStop); every release after a press is reported on the event bus as
// GUIDE_CLICK_MASK with whether it landed in the hole. The mask sits centred on its canvas.
class GuideMask final : public Engine::Graphic {
public:
    static constexpr const char* kShaderName = "UI/GuideMask";

    // A press inside the hole is taken by the mask (true) or passed to the target (false).
    bool rayStop = true;
    // Whether releases report their hit (true), or always report false and stay armed.
    bool sendClickMessage = true;

    // Registers the mask's shader; the UI framework module does it once.
    static void RegisterShader();

    const Engine::Bounds& Bounds() const { return _bounds; }
    // Takes the canvas's active size as the mask's size and forgets a pending press.
    void Init();
    // Shows the element through the hole (none: no hole, every click counts as a hit).
    void SetTarget(Engine::RectTransform* target);
    // Measures the target again and rebuilds the mesh when the hole moved.
    void RefreshView();
    // Called at each press with whether the last hit test found the pointer in the hole.
    void SetPointDownAction(std::function<void(bool)> action) { _pointDownAct = std::move(action); }
    void SetTexture(Engine::Texture* texture);

    Engine::Vector2 TargetMin() const { return targetMin; }
    Engine::Vector2 TargetMax() const { return targetMax; }
    bool IsListening() const { return _run; }

    const Engine::Texture* GetMainTexture() const override { return m_Texture.Get(); }
    // Whether the mask takes the pointer at the screen point (the hit test filter).
    bool Raycast(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;

private:
    // The target's corners (x and y) relative to the mask's transform.
    void Measure(Engine::RectTransform& target);
    Engine::UIVertex Corner(Engine::Vector2 position, Engine::Vector2 uv) const;

    Engine::Ref<Engine::RectTransform> _targetItem;
    Engine::Vector2 targetMin;
    Engine::Vector2 targetMax;
    mutable bool _isRaycastTarget = false;
    Engine::Rect _maskRect;
    Engine::Bounds _bounds;
    bool _run = false;
    bool _haveRecordDown = false;
    std::function<void(bool)> _pointDownAct;
    Engine::Vector2 newMax;
    Engine::Vector2 newMin;
    Engine::Ref<Engine::Texture> m_Texture;
};

}  // namespace KavoFramWork
