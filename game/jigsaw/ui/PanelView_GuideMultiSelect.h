#pragma once

#include "game/jigsaw/ui/GuidePopupWindow.h"

namespace KestinGame::Pelko::UI {

// The one-time guide to multi-select.
class PanelView_GuideMultiSelect final : public GuidePopupWindow {
public:
    static constexpr const char* kSaveKey = "guideSaveKey_multiSelect";

protected:
    const char* SaveKey() const override;
};

}  // namespace KestinGame::Pelko::UI
