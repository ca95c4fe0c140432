/*
 * Gathers the component registrations of these screens into one call. Components without settings
 * of their own here go through the plain helper with just a name, while others bring their own
 * registration function. The name strings are what templates refer to, so renaming one means
 * changing the templates too.
 */
#include "screens/flow/FlowModule.h"

#include "screens/flow/BaseNewRewardItem.h"
#include "screens/flow/DetailTextureComp.h"
#include "screens/flow/FeatureUnlockComp.h"
#include "screens/flow/GrayBgBtn.h"
#include "screens/flow/PaintSettingItem.h"
#include "screens/flow/PicLoadingComp.h"
#include "screens/flow/PlainTemplateComponent.h"
#include "screens/flow/PopBaseComponent.h"
#include "screens/flow/SubcriptItem.h"
#include "screens/flow/RewardPropComp.h"
#include "screens/flow/SettingItemToggle.h"

namespace PelkoParade::UI {

void RegisterFlowModule() {
    RegisterPlainTemplateComponent<PicLoadingComp>("PicLoadingComp");
    RegisterPlainTemplateComponent<DetailTextureComp>("DetailTextureComp");
    RegisterPlainTemplateComponent<PopBaseComponent>("PopBaseComponent");
    RegisterGrayBgBtn();
    // The store windows.
    RegisterPlainTemplateComponent<SubcriptItem>("SubcriptItem");
    RegisterPlainTemplateComponent<RewardPropComp>("RewardPropComp");
    // Not a plain registration, because this item reads "itemType" from its settings and copies it
    // when cloned.
    RegisterBaseNewRewardItem();
    RegisterPlainTemplateComponent<FeatureUnlockComp>("FeatureUnlockComp");
    RegisterPlainTemplateComponent<PaintSettingItem>("PaintSettingItem");
    RegisterPlainTemplateComponent<SettingItemToggle>("SettingItemToggle");
}

}  // namespace PelkoParade::UI
