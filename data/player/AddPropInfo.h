#pragma once

#include "framework/core/events/AddPropInfo.h"
#include "framework/core/events/PropType.h"

namespace PelkoParade::QD {

// One signed change of a prop: a negative count spends.
class AddPropInfo {
public:
    AddPropInfo() = default;
    AddPropInfo(KestinGame::PropType type_, int count_) : type(type_), count(count_) {}

    KestinGame::PropType type = KestinGame::PropType::Hint;
    int count = 0;
};

}  // namespace PelkoParade::QD
