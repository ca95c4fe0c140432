#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ISnapScollViewItem.h"
#include "framework/ui/ScrollViewItem.h"
#include "framework/ui/VerticalScrollRectItem.h"

namespace ListTestSupport {

// Registers the test list items that templates name ("TestCell", "TestRow").
void RegisterListTestTypes();

// A list item that counts its hooks and the indexes it was bound to. A payload that is a text
// names the template the entry expects; a bind to an item of another template is counted.
class TestCell : public KavoFramWork::ScrollViewItem {
public:
    static int& WrongTemplateBinds() {
        static int count = 0;
        return count;
    }

    int created = 0;
    int inits = 0;
    int activations = 0;
    int recycles = 0;
    int refreshes = 0;
    std::vector<int> binds;

protected:
    void OnCreate() override { ++created; }
    void OnInit() override {
        ScrollViewItem::OnInit();
        ++inits;
    }
    void OnActivate() override { ++activations; }
    void OnRecycle() override { ++recycles; }
    void OnRefresh() override { ++refreshes; }
    void OnRefreshData(int index, const std::any& data) override;
};

// A row of the variable-height list that counts its binds.
class TestRow : public KavoFramWork::VerticalScrollRectItem {
public:
    int binds = 0;
    int lastIndex = -1;

protected:
    void OnRefresh(int index, const std::any&) override {
        ++binds;
        lastIndex = index;
    }
};

// A carousel item on a rectangle of its own that remembers its curve value.
class TestSnapCell : public Engine::Behaviour, public KestinGame::ISnapScollViewItem {
public:
    float interp = -1.0f;

    Engine::Vector2 GetItemSize() override;
    void SetItemAnchorPos(Engine::Vector2 position) override;
    void SetItemInterp(float value) override { interp = value; }
};

}  // namespace ListTestSupport
