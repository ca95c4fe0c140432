#include "screens/flow/FlowModule.h"

#include "screens/flow/DetailTextureComp.h"
#include "screens/flow/GrayBgBtn.h"
#include "screens/flow/PicLoadingComp.h"
#include "screens/flow/PlainTemplateComponent.h"
#include "screens/flow/PopBaseComponent.h"

namespace PelkoParade::UI {

void RegisterFlowModule() {
    RegisterPlainTemplateComponent<PicLoadingComp>("PicLoadingComp");
    RegisterPlainTemplateComponent<DetailTextureComp>("DetailTextureComp");
    RegisterPlainTemplateComponent<PopBaseComponent>("PopBaseComponent");
    RegisterGrayBgBtn();
}

}  // namespace PelkoParade::UI
