/*
 * Hands the module's start-up work to two registrars, asset loaders first, then template types.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderTemplateTypes.h"

namespace Engine {

void RegisterRenderModule() {
    RenderAssetLoaders::Register();
    RenderTemplateTypes::Register();
}

}  // namespace Engine
