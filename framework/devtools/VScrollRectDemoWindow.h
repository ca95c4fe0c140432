#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/devtools/VScrollRectDemoEntry.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/VerticalScrollRect.h"

namespace KavoFramWork {

// The list demo: fixed demo entries in the variable-height list, a row of template "Item0" for a
// text and "Item1" for a name-and-year pair, with buttons that go to the top, scroll to row 5
// over a second and jump to row 6.
class VScrollRectDemoWindow final : public BaseWindow {
public:
    // The 14 demo entries.
    static std::vector<VScrollRectDemoEntry> GetShowData();
    VerticalScrollRect* List() const { return vsr.Get(); }
    void GoTop();
    void ScrollToRow(int row, float seconds);
    void JumpToRow(int row);

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UIWindowContextPtr& showData) override;

private:
    Engine::Ref<VerticalScrollRect> vsr;
};

}  // namespace KavoFramWork
