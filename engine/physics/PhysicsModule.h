#pragma once

namespace Engine {

// Registers the template component type "BoxCollider" (settings "center" and "size", [x, y] or
// [x, y, z]; a size of two numbers keeps the depth of 1); calling again is harmless.
void RegisterPhysicsModule();

}  // namespace Engine
