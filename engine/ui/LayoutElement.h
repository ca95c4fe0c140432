/*
 * Holds fixed layout sizes for one object and hands them to the layout system through the element
 * and ignorer interfaces. The size setters go through Set, which stores the value and then
 * requests a rebuild.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"

namespace Engine {

// Overrides the sizes a layout group reads for its object (values below 0 are left to the other
// elements), or takes the object out of layout altogether.
class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return m_Ignore; }
    void SetIgnoreLayout(bool value);
    float GetMinWidth() const override { return m_Min[0]; }
    void SetMinWidth(float value) { Set(m_Min[0], value); }
    float GetMinHeight() const override { return m_Min[1]; }
    void SetMinHeight(float value) { Set(m_Min[1], value); }
    float GetPreferredWidth() const override { return m_Preferred[0]; }
    void SetPreferredWidth(float value) { Set(m_Preferred[0], value); }
    float GetPreferredHeight() const override { return m_Preferred[1]; }
    void SetPreferredHeight(float value) { Set(m_Preferred[1], value); }
    float GetFlexibleWidth() const override { return m_Flexible[0]; }
    void SetFlexibleWidth(float value) { Set(m_Flexible[0], value); }
    float GetFlexibleHeight() const override { return m_Flexible[1]; }
    void SetFlexibleHeight(float value) { Set(m_Flexible[1], value); }
    int GetLayoutPriority() const override { return m_Priority; }
    void SetLayoutPriority(int priority) { m_Priority = priority; }

protected:
    // Switching the component on or off changes which sizes count for the object, so both request
    // a rebuild.
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void Set(float& field, float value);
    void MarkDirty();

    bool m_Ignore = false;
    // In these three arrays index 0 is the width and 1 the height; -1 means no value is given.
    float m_Min[2] = {-1, -1};
    float m_Preferred[2] = {-1, -1};
    float m_Flexible[2] = {-1, -1};
    // Above the interface's default of 0, so a value set here beats that of an element that keeps
    // the default.
    int m_Priority = 1;
};

}  // namespace Engine
