#pragma once

#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/IRenderOrder.h"

namespace KavoFramWork {

// The render-order part that drives the sorting order of the TDriven component on its own object.
// The driven component is found at the first access (or wake) and its order then is kept as the
// original value; a missing one is looked up again at every access.
template <class TDriven>
class RenderOrderPart : public Engine::Behaviour, public IRenderOrder {
public:
    int sortingOrder() override {
        CheckInit();
        return m_driven ? Read(*m_driven) : 0;
    }
    void SetSortingOrder(int order) override {
        CheckInit();
        if (TDriven* driven = m_driven.Get()) {
            Write(*driven, order);
        }
    }
    int originalValue() override {
        CheckInit();
        return _originalValue;
    }

protected:
    void Awake() override { CheckInit(); }

    int _originalValue = 0;

private:
    void CheckInit() {
        if (m_IsInit) {
            if (!m_driven) {
                m_driven = GetComponent<TDriven>();
            }
            return;
        }
        m_IsInit = true;
        m_driven = GetComponent<TDriven>();
        if (m_driven) {
            _originalValue = Read(*m_driven);
        }
    }
    static int Read(const TDriven& driven) {
        if constexpr (std::is_same_v<TDriven, Engine::Canvas>) {
            return driven.GetSortingOrderValue();
        } else {
            return driven.GetSortingOrder();
        }
    }
    static void Write(TDriven& driven, int order) { driven.SetSortingOrder(order); }

    Engine::Ref<TDriven> m_driven;
    bool m_IsInit = false;
};

}  // namespace KavoFramWork
