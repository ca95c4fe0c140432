/*
 * Gives one guide popup its resource path and the save key that its base class asks for through
 * SaveKey().
 */
#include "game/jigsaw/ui/PanelView_GuideGameViewOperate.h"

#include "framework/ui/UIResPathAttribute.h"

namespace KestinGame::Pelko::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_GuideGameViewOperate>("Jigsaw/UI/PanelView_GuideGameViewOperate");

}  // namespace

const char* PanelView_GuideGameViewOperate::SaveKey() const {
    return kSaveKey;
}

}  // namespace KestinGame::Pelko::UI
