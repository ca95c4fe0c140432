#pragma once

#include "framework/core/tools/ExceptionInfo.h"

namespace GameException {

// One group of equal records: the first of them and how many fell into the group.
struct ExceptionSendInfo {
    ExceptionInfo exceptionInfo;
    int exceptionCount = 0;
};

}  // namespace GameException
