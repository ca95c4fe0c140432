/*
 * Runs the six registration steps of the UI layer in a fixed sequence, template types and shaders
 * alike; it keeps no guard of its own, so every call runs them all again.
 */
#include "framework/ui/UIFrameworkModule.h"

#include "framework/ui/CircleImage.h"
#include "framework/ui/ControlTemplateTypes.h"
#include "framework/ui/EffectTemplateTypes.h"
#include "framework/ui/GuideMask.h"
#include "framework/ui/ListTemplateTypes.h"
#include "framework/ui/UIFrameworkTemplateTypes.h"

namespace KavoFramWork {

void RegisterUIFrameworkModule() {
    UIFrameworkTemplateTypes::Register();
    ListTemplateTypes::Register();
    GuideMask::RegisterShader();
    CircleImage::RegisterShader();
    ControlTemplateTypes::Register();
    EffectTemplateTypes::Register();
}

}  // namespace KavoFramWork
