#pragma once

#include "game/jigsaw/ui/GuidePopupWindow.h"

namespace KestinGame::Pelko::UI {

// The one-time guide to the game view's tools.
class PanelView_GuideGameViewOperate final : public GuidePopupWindow {
public:
    static constexpr const char* kSaveKey = "guideSaveKey_gameViewOperate";

protected:
    const char* SaveKey() const override;
};

}  // namespace KestinGame::Pelko::UI
