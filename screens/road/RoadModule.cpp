/*
 * Registers the two template components; SelectItem has its own function because its size type is
 * read and cloned.
 */
#include "screens/road/RoadModule.h"

#include "screens/flow/PlainTemplateComponent.h"
#include "screens/road/SelectItem.h"
#include "screens/road/SelectLoadingComp.h"

namespace PelkoParade::UI {

void RegisterRoadModule() {
    RegisterSelectItem();
    RegisterPlainTemplateComponent<SelectLoadingComp>("SelectLoadingComp");
}

}  // namespace PelkoParade::UI
