#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Clips everything drawn below it to its rect, and keeps events outside the rect from reaching it.
class RectMask2D final : public Behaviour {};

}  // namespace Engine
