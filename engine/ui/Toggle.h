#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on / off control: a click flips it (a group keeps one of its toggles on); the graphic (a
// check mark) is shown while it is on; the value-changed event gets the new state.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool GetIsOn() const { return m_IsOn; }
    // Sets the state and raises the event when it changed.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* GetGroup() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    UIEvent<bool>& GetOnValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    virtual void Set(bool value, bool sendCallback);

private:
    friend class ToggleGroup;
    void ShowGraphic();

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
    UIEvent<bool> m_OnValueChanged;
};

}  // namespace Engine
