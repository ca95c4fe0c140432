#pragma once

#include <string>

#include "data/manager/DataHelper.h"
#include "framework/core/events/PropType.h"
#include "game/jigsaw/ui/JigsawUIModule.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"
#include "services/ServicesModule.h"
#include "tests/data/DataFixture.h"
#include "tests/game/jigsaw/JigsawFixture.h"
#include "tests/screens/support/ScreenFixture.h"

namespace JigsawUITests {

using KestinGame::Pelko::PelkoMapSizeType;
using KestinGame::Pelko::UI::PanelView_GameView;
using KestinGame::Pelko::UI::ScrollDragOutCtrl;

// The game scene with the screens over it and the data layer booted on fake content: a board is
// laid out and the game view opened over it, as the flow does after a load.
class GameViewFixture
    : public DataTests::BasicDataFixture<ScreenTests::ScreenFixture<JigsawTests::JigsawFixture>> {
protected:
    static void SetUpTestSuite() {
        ScreenFixture::SetUpTestSuite();
        KestinGame::RegisterServicesModule();
        KestinGame::Pelko::UI::RegisterJigsawUIModule();
    }
    GameViewFixture() : BasicDataFixture(DataTests::FakeContentMakers) { Boot(); }

    // Lays the size out and shows the game view, its enter animation run.
    PanelView_GameView& Open(PelkoMapSizeType size = PelkoMapSizeType::_36) {
        LayOut(size);
        PanelView_GameView::ShowView();
        StepSeconds(1.2f);
        return *Manager().GetWindow<PanelView_GameView>(false, false);
    }
    ScrollDragOutCtrl& Tray() const { return *ScrollDragOutCtrl::Instance(); }
    // The screen point of a canvas point (the canvas is the screen's width wide).
    static Engine::Vector2 Screen(float x, float y) { return {x, y}; }
    // The screen point of the tray icon at a slot (0 the first shown).
    static Engine::Vector2 SlotPoint(int slot) {
        return {120.0f + 210.0f * static_cast<float>(slot), 270.0f};
    }
    // The rect of a child of `root`, in `root`'s space.
    static Engine::Rect ChildRect(Engine::SceneObject* root, const char* name) {
        const auto& rect = static_cast<const Engine::RectTransform&>(*root->FindChild(name)->GetTransform());
        const Engine::Rect local = rect.GetRect();
        const Engine::Vector3 at = rect.GetLocalPosition();
        return {local.x + at.x, local.y + at.y, local.width, local.height};
    }
    // Whether `inner` lies inside `outer`, with room to spare on every side.
    static bool LiesInside(const Engine::Rect& inner, const Engine::Rect& outer) {
        return inner.XMin() > outer.XMin() && inner.XMax() < outer.XMax() && inner.YMin() > outer.YMin() &&
               inner.YMax() < outer.YMax();
    }
    static void SetHints(int count) {
        const int now = PelkoParade::QD::DataHelper::GetPropCount(KestinGame::PropType::Hint);
        PelkoParade::QD::DataHelper::AddPropCount(KestinGame::PropType::Hint, count - now,
                                                  PelkoParade::QD::PropChangedReason::Editor, false, false);
        PelkoParade::QD::DataHelper::SetPropCount_Show(KestinGame::PropType::Hint, count);
    }
};

}  // namespace JigsawUITests
