/*
 * Finds the button and its looks among the children, passes clicks on to the stored handler, and
 * lets the grey look override the look of the current filter.
 */
#include "game/jigsaw/ui/FilterBlockBtnComp.h"

namespace KestinGame::Pelko::UI {

void FilterBlockBtnComp::OnInit() {
    btn = GetSceneObject()->GetComponent<Engine::Button>();
    normalUIObj = GetSceneObject()->FindChild("Normal");
    edgeUIObj = GetSceneObject()->FindChild("Edge");
    grayUIObj = GetSceneObject()->FindChild("Gray");
    if (btn) {
        Engine::Ref<FilterBlockBtnComp> self(this);
        btn->GetOnClick().AddListener([self] {
            // The handler is read at click time, so one set or replaced after OnInit still takes
            // effect.
            if (self && self->clickHandle) {
                self->clickHandle();
            }
        });
    }
}

void FilterBlockBtnComp::SetTypeUI(FilterBlockType type, bool canSetEdge) {
    auto show = [](const Engine::Ref<Engine::SceneObject>& look, bool shown) {
        if (look) {
            look->SetActive(shown);
        }
    };
    // With type edge and canSetEdge false only grey shows.
    show(grayUIObj, !canSetEdge);
    show(normalUIObj, canSetEdge && type == FilterBlockType::normal);
    show(edgeUIObj, canSetEdge && type == FilterBlockType::edge);
}

}  // namespace KestinGame::Pelko::UI
