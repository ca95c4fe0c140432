#include "engine/platform/HeapSettings.h"

#include <malloc.h>

#include "engine/log/Log.h"

namespace Engine {

void HeapSettings::Apply() {
    // Setting the threshold also stops glibc from raising it after each large free.
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 1) {
        Log::Warning("HeapSettings: the allocator refused its large-block threshold");
    }
}

}  // namespace Engine
