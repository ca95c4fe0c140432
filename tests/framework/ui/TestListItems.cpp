/*
 * Registers the list test types under the names templates use, checks on each bind that the
 * payload fits the cell's template, and lets a carousel item report its size and take its position
 * through its own rect transform.
 */
#include "tests/framework/ui/TestListItems.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/ListTemplateTypes.h"

namespace ListTestSupport {

void RegisterListTestTypes() {
    KavoFramWork::ListTemplateTypes::RegisterItem<TestCell>("TestCell");
    KavoFramWork::ListTemplateTypes::RegisterRow<TestRow>("TestRow");
}

void TestCell::OnRefreshData(int index, const std::any&) {
    binds.push_back(index);
    // The pointer form of any_cast gives null for a payload that is not a string, so such binds
    // are recorded but not checked against the template.
    const auto* expected = std::any_cast<std::string>(&myData());
    if (expected != nullptr && *expected != originName()) {
        ++WrongTemplateBinds();
    }
}

Engine::Vector2 TestSnapCell::GetItemSize() {
    return static_cast<Engine::RectTransform*>(GetTransform())->GetRect().Size();
}

void TestSnapCell::SetItemAnchorPos(Engine::Vector2 position) {
    static_cast<Engine::RectTransform*>(GetTransform())->SetAnchoredPosition(position);
}

}  // namespace ListTestSupport
