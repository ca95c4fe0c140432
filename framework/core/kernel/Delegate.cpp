/*
 * Counts up atomically from 1; delegates read 0 as no id.
 */
#include "framework/core/kernel/Delegate.h"

#include <atomic>

namespace KavoFramWork::Detail {

std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace KavoFramWork::Detail
