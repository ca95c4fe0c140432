/*
 * Gives the multi-select guide its resource path and the save key its base class asks for through
 * SaveKey().
 */
#include "game/jigsaw/ui/PanelView_GuideMultiSelect.h"

#include "framework/ui/UIResPathAttribute.h"

namespace KestinGame::Pelko::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_GuideMultiSelect>("Jigsaw/UI/PanelView_GuideMultiSelect");

}  // namespace

const char* PanelView_GuideMultiSelect::SaveKey() const {
    return kSaveKey;
}

}  // namespace KestinGame::Pelko::UI
