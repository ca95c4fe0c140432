#pragma once

#include <vector>

#include "framework/core/kernel/EnumTraits.h"

namespace KavoFramWork {

// The window layers. A value is also the layer's base depth: the windows of a layer are numbered
// upward from it, so a layer draws above those with smaller values.
enum class UIWindowType : int {
    Bottom = 2,
    Fixed = 10,
    Normal = 100,
    Normal2 = 200,
    Popup = 300,
    SpecialEffect = 400,
    Popup2 = 500,
    Top = 800,
    Top2 = 1000,
    Top3 = 2000,
    Debug = 5000,
};

template <>
struct EnumTraits<UIWindowType> {
    static std::vector<EnumEntry<UIWindowType>> Values() {
        return {{UIWindowType::Bottom, "Bottom"}, {UIWindowType::Fixed, "Fixed"},
                {UIWindowType::Normal, "Normal"}, {UIWindowType::Normal2, "Normal2"},
                {UIWindowType::Popup, "Popup"},   {UIWindowType::SpecialEffect, "SpecialEffect"},
                {UIWindowType::Popup2, "Popup2"}, {UIWindowType::Top, "Top"},
                {UIWindowType::Top2, "Top2"},     {UIWindowType::Top3, "Top3"},
                {UIWindowType::Debug, "Debug"}};
    }
};

}  // namespace KavoFramWork
