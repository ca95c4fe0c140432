#pragma once

namespace Engine {

// Registers the render module's asset loaders (images as textures, sprites and atlases) and its
// template component types; the host calls it once at start, calling again is harmless.
void RegisterRenderModule();

}  // namespace Engine
