#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/ScrollViewItem.h"

namespace PelkoParade::UI {

// The tip of an empty My Puzzles page: one panel per page ("NotFinish", "Finished", "Favorite"),
// each with its button ("Button"); the picture pages' buttons lead to the Library tab, the
// themes page's to the theme list.
class NewPaintedNoDataTipComp final : public KavoFramWork::ScrollViewItem {
public:
    void OnLibraryClick();
    void OnThemesClick();

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;

private:
    Engine::Ref<Engine::SceneObject> notFinish_nonPic;
    Engine::Ref<Engine::SceneObject> finished_nonPic;
    Engine::Ref<Engine::SceneObject> favorite_nonPic;
};

}  // namespace PelkoParade::UI
