// The fuzz targets run without an engine: no runtime, so the keys read their defaults.
#include "engine/core/Runtime.h"

namespace Engine {

Runtime* Runtime::CurrentOrNull() {
    return nullptr;
}

}  // namespace Engine
