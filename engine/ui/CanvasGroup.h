#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Alpha and input switches for a subtree: alpha multiplies the graphics below, a group that is
// not interactable makes the controls below ignore input, and one that does not block raycasts
// lets events pass through its graphics to what lies beneath.
class CanvasGroup final : public Behaviour {
public:
    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    // Groups above this one stop counting.
    bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // The alpha of the groups that hold the object, multiplied.
    static float GetGroupAlpha(const SceneObject& object);
    // False when a group above (or on) the object is not interactable.
    static bool IsInteractable(const SceneObject& object);
    // False when a group above (or on) the object does not block raycasts.
    static bool BlocksRaycasts(const SceneObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
