#pragma once

#include "engine/skeleton/SkeletonComponent.h"

namespace Engine {

// A skeleton drawn in the scene among the scene's renderers.
class SceneSkeleton final : public SkeletonComponent {};

}  // namespace Engine
