#pragma once

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "framework/ui/ScrollView.h"
#include "tests/framework/ui/TestListItems.h"
#include "tests/framework/ui/WindowFixture.h"

namespace ListTestSupport {

// A 1080 x 1920 headless screen with a canvas of the same size, the list templates of fixtures/
// and a finger to drag them. List templates sit 200 units below the canvas's top-left corner, so
// a list's point (x, -y) is the screen point (x, 1720 - y).
class ListFixture : public WindowTestSupport::WindowFixture {
protected:
    static void SetUpTestSuite() {
        WindowFixture::SetUpTestSuite();
        RegisterListTestTypes();
    }
    ListFixture() {
        m_Canvas = MakeCanvas();
        TestCell::WrongTemplateBinds() = 0;
    }

    // The component of class T on a new copy of the list template under the canvas.
    template <class T>
    T* LoadList(const std::string& name) {
        auto* document = Engine::Resources::Load<Engine::Template>("UI/Prefabs/Test/Lists/" + name);
        Engine::SceneObject* list =
            document != nullptr ? Engine::Instantiate(document, m_Canvas->GetSceneObject()) : nullptr;
        return list != nullptr ? list->GetComponent<T>() : nullptr;
    }

    // Presses at the point, moves to the end in equal steps of one frame each, releases there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            MoveTo(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        Release(to);
    }

    // The data indexes of the shown items, first to last.
    static std::vector<int> Chain(const KavoFramWork::ScrollView& view) {
        std::vector<int> indexes;
        for (KavoFramWork::ScrollViewItem* item = view.FirstItem(); item != nullptr;
             item = item->nextItem()) {
            indexes.push_back(item->dataIndex());
        }
        return indexes;
    }

    // Every test item the list has made, wherever it is now (the templates are not items).
    static std::vector<TestCell*> Cells(const Engine::Component& view) {
        std::vector<TestCell*> cells = view.GetSceneObject()->GetComponentsInChildren<TestCell>(true);
        std::erase_if(cells, [](TestCell* cell) { return cell->originName().empty(); });
        return cells;
    }

    static float ContentY(const KavoFramWork::ScrollView& view) {
        return view.GetContent()->GetAnchoredPosition().y;
    }
    static float ContentX(const KavoFramWork::ScrollView& view) {
        return view.GetContent()->GetAnchoredPosition().x;
    }

    Engine::Canvas* m_Canvas = nullptr;
};

}  // namespace ListTestSupport
