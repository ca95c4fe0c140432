/*
 * Puts the registration of the select item and of the loading component behind a single call.
 */
#include "screens/flow/RoadModule.h"

#include "screens/flow/PlainTemplateComponent.h"
#include "screens/flow/SelectItem.h"
#include "screens/flow/SelectLoadingComp.h"

namespace PelkoParade::UI {

void RegisterRoadModule() {
    RegisterSelectItem();
    RegisterPlainTemplateComponent<SelectLoadingComp>("SelectLoadingComp");
}

}  // namespace PelkoParade::UI
