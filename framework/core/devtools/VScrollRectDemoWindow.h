#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/devtools/VScrollRectDemoEntry.h"
#include "framework/ui/BaseWindow.h"

namespace KavoFramWork {

// The list demo: fixed demo entries in a vertical list of two row templates ("Item0" for texts,
// "Item1" for name-and-year pairs), with buttons that go to the top, scroll to row 5 over a
// second and jump to row 6.
class VScrollRectDemoWindow final : public BaseWindow {
public:
    // The 14 demo entries.
    static std::vector<VScrollRectDemoEntry> GetShowData();
    // The template of each row, in order.
    const std::vector<std::string>& RowTemplates() const { return m_RowTemplates; }
    Engine::ScrollRect* List() const { return vsr.Get(); }
    void GoTop();
    void ScrollToRow(int row, float seconds);
    void JumpToRow(int row);

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UIWindowContextPtr& showData) override;

private:
    void ClearAll();
    void AppendItem(const std::string& templateName, int row, const VScrollRectDemoEntry& entry);
    // The content's position that brings the row to the top, within the scroll range.
    float RowPosition(int row) const;

    Engine::Ref<Engine::ScrollRect> vsr;
    Engine::Ref<Engine::SceneObject> m_Templates;
    std::vector<std::string> m_RowTemplates;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Rows;
};

}  // namespace KavoFramWork
